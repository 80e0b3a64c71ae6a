#pragma once
// Shadow casting of the track's obstacles and spikes: on (stored 1) or off (0).
#include <string>
#include <vector>

#include "engine/core/Object.h"

class Button;
class MeshRenderer;

class ObstacleShadow {
public:
    std::vector<Ref<MeshRenderer>> Obstacles;
    Ref<Button> ObstacleShadowOn;
    Ref<Button> ObstacleShadowOff;
    std::string saveKey = "_obstacle_shadow_save";
    /// The list is collected from the scene's tagged objects at start instead of set in the scene.
    bool automated = false;
    /// While false the buttons store and mark the choice but leave the renderers alone.
    bool enabled = true;

    /// Applies the stored choice; a value other than 0 or 1 leaves renderers and markers alone.
    void LoadSaves();
    void OnObstacleShadow();
    void OffObstacleShadow();
};
