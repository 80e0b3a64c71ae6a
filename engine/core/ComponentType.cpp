/*
 * Gives each component class an id equal to its position in one growing list, so ids run 0, 1, 2
 * without gaps.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Component.h"

namespace {
std::vector<const std::type_info*>& Ids() {
    static std::vector<const std::type_info*> ids;
    return ids;
}
}  // namespace

int ComponentTypes::Register(const std::type_info& type) {
    auto& ids = Ids();
    // Compares the type_info objects by value, as their addresses need not be unique per class.
    for (size_t i = 0; i < ids.size(); ++i)
        if (*ids[i] == type) return static_cast<int>(i);
    ids.push_back(&type);
    return static_cast<int>(ids.size()) - 1;
}

int ComponentTypes::Count() {
    return static_cast<int>(Ids().size());
}
