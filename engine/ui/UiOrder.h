#pragma once
/// The order in which the UI draws: canvases by sorting order (ties in hierarchy order), and
/// inside a canvas depth first, parents before children. Hit-testing walks it backwards.
#include <vector>

class Graphic;
class Scene;

/// Every active, enabled graphic under a canvas of the scene, in draw order.
std::vector<Graphic*> UiDrawOrder(Scene& scene);
