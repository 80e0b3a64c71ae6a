#pragma once
// The settings screen of a scene: an open button at the bottom left of the parent, the panel over
// the whole parent (closed at first) with the option buttons of every settings group, and the
// frame-rate display on a canvas of its own. Build it once the scene's cameras exist: the
// post-effect groups drive the scene's first PostEffect. The scene's SettingsManager is wired,
// or one is added on a new "Settings" object when the scene has none.
class Button;
class GameObject;
class SettingsManager;

struct SettingsPanel {
    Button* open = nullptr;
    GameObject* panel = nullptr;
    SettingsManager* settings = nullptr;
};

/// `parentObject` is a UI object (one with a RectTransform).
SettingsPanel BuildSettingsPanel(GameObject& parentObject);
