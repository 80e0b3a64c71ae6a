#pragma once
// What the two renderer-list groups share: shadow casting switched on a list of the scene's
// renderers, the choice stored as 1 (on) or 0 (off).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class Button;
class MeshRenderer;

namespace ShadowCasters {
/// Sets casting on every listed renderer, but only while `enabled`; stores the choice and moves
/// the markers either way.
void Choose(bool on, const std::vector<Ref<MeshRenderer>>& renderers, bool enabled,
            const Ref<Button>& onButton, const Ref<Button>& offButton, const std::string& key);
/// The stored choice: 1 on, 0 off, anything else none.
std::optional<bool> StoredChoice(const std::string& key);
/// The mesh renderers of the active objects carrying each tag, tag by tag, in hierarchy order.
std::vector<Ref<MeshRenderer>> Tagged(std::initializer_list<std::string_view> tags);
}  // namespace ShadowCasters
