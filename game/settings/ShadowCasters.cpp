/*
 * Switches shadow casting on a caller's list of renderers and keeps the choice under the caller's
 * key. Tagged can build the list, StoredChoice reads the choice back, and Choose applies and
 * stores it. No state is held here between calls.
 */
#include "game/settings/ShadowCasters.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/settings/OptionMarkers.h"

void ShadowCasters::Choose(bool on, const std::vector<Ref<MeshRenderer>>& renderers, bool enabled,
                           const Ref<Button>& onButton, const Ref<Button>& offButton,
                           const std::string& key) {
    if (enabled)
        for (const Ref<MeshRenderer>& r : renderers)
            if (r) r->castShadows = on;
    Prefs::SetInt(key, on ? 1 : 0);
    OptionMarkers::Select(on ? onButton : offButton, {on ? offButton : onButton});
}

std::optional<bool> ShadowCasters::StoredChoice(const std::string& key) {
    const int stored = Prefs::GetInt(key, 0);
    // A missing key reads as 0 and so counts as off; a number such as 2 gives no choice.
    if (stored != 0 && stored != 1) return std::nullopt;
    return stored == 1;
}

std::vector<Ref<MeshRenderer>> ShadowCasters::Tagged(std::initializer_list<std::string_view> tags) {
    // Objects that carry a tag but no MeshRenderer are skipped, so the list can be shorter than
    // the number of tagged objects.
    std::vector<Ref<MeshRenderer>> found;
    for (std::string_view tag : tags)
        for (GameObject* g : GameObject::FindGameObjectsWithTag(tag))
            if (auto* r = g->GetComponent<MeshRenderer>()) found.emplace_back(r);
    return found;
}
