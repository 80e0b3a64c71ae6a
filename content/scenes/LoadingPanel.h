#pragma once
// The full-screen loading panel that every scene carries for its scene manager: a promotional
// picture with a link, a progress slider and the percentage under it. Inactive until a load.
class GameObject;
class ScenceManager;
class Scene;
class Slider;
class Text;

struct LoadingPanelParts {
    GameObject* panel = nullptr;
    Slider* slider = nullptr;
    Text* percentage = nullptr;
};

/// Builds the panel on a canvas above everything else in the scene.
LoadingPanelParts BuildLoadingPanel(Scene& scene);
/// Builds the panel and hands it to the scene manager.
void GiveLoadingPanel(Scene& scene, ScenceManager& manager);
