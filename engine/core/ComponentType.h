#pragma once
/// Dense ids for component classes, and `ComponentCast<T>`, which answers "is this component a
/// T?" from a table per T filled on first use. Look-ups by type (GetComponent, FindObjectOfType)
/// use it instead of a dynamic_cast per component, whose type-name compares dominated them.
/// Main thread only.
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace ComponentTypes {
/// The id of a class, given once per class at its first use.
int Register(const std::type_info& type);
/// How many ids have been given.
int Count();
template <class T>
int IdOf() {
    static const int id = Register(typeid(T));
    return id;
}
}  // namespace ComponentTypes

template <class T>
class ComponentCast {
public:
    /// `c` as a T, or null; the same answer as dynamic_cast<T*>(c).
    static T* From(Component* c);
    /// True when components whose class has this id are Ts.
    static bool Matches(int typeId, Component* sample) { return Entry(typeId, sample) != kNotA; }

private:
    static constexpr std::int32_t kUnknown = INT32_MIN;
    static constexpr std::int32_t kNotA = INT32_MIN + 1;

    // The offset from the component to its T part, per class id; constant for a class.
    static std::int32_t Entry(int typeId, Component* sample) {
        static std::vector<std::int32_t> table;
        if (typeId >= static_cast<int>(table.size())) table.resize(ComponentTypes::Count(), kUnknown);
        std::int32_t& e = table[typeId];
        if (e == kUnknown) {
            T* t = dynamic_cast<T*>(sample);
            e = t ? static_cast<std::int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(sample))
                  : kNotA;
        }
        return e;
    }
};

template <class T>
T* ComponentCast<T>::From(Component* c) {
    const int id = c->typeId();
    if (id < 0) return dynamic_cast<T*>(c);
    const std::int32_t e = Entry(id, c);
    return e == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e);
}
