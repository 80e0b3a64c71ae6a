/*
 * Runs one recorded change through a connection's prepared statements; since it keeps its own key
 * and value, the same object can be applied again after a refusal.
 */
#include "engine/prefs/PrefsChange.h"

#include "engine/prefs/PrefsStatements.h"

int PrefsChange::Apply(PrefsStatements& s) const {
    switch (op) {
        case Op::Set: {
            auto use = s.set.Start();
            use.Bind(key).Bind(ToString(kind));
            std::visit([&use](const auto& bound) { use.Bind(bound); }, value);
            return use.Step();
        }
        case Op::Delete: {
            auto use = s.remove.Start();
            use.Bind(key);
            return use.Step();
        }
        case Op::DeleteAll:
            break;
    }
    // Nothing is bound here: the "*" key is for messages only.
    return s.removeAll.Start().Step();
}
