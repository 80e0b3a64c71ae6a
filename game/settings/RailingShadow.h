#pragma once
// Shadow casting of the track's side walls: on (stored 1) or off (0).
#include <string>
#include <vector>

#include "engine/core/Object.h"

class Button;
class MeshRenderer;

class RailingShadow {
public:
    std::vector<Ref<MeshRenderer>> Railing;
    Ref<Button> RailingShadowOn;
    Ref<Button> RailingShadowOff;
    std::string saveKey = "_railing_shadow_save";
    /// The list is collected from the scene's tagged objects at start instead of set in the scene.
    bool automated = false;
    /// While false the buttons store and mark the choice but leave the renderers alone.
    bool enabled = true;

    /// Applies the stored choice; a value other than 0 or 1 leaves renderers and markers alone.
    void LoadSaves();
    void OnRailingShadow();
    void OffRailingShadow();
};
