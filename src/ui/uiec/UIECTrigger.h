#pragma once
// A set of trigger names that trigger steps set, release and test. Names match exactly (no
// trimming); setting a name twice keeps one.

#include <set>
#include <string>

#include "engine/core/Component.h"

namespace UIEC {

class UIECTrigger : public engine::Component {
public:
    std::set<std::string> triggers;

    bool HasTrigger(const std::string& t) const { return triggers.count(t) != 0; }
    void SetTrigger(const std::string& t) { triggers.insert(t); }
    void UseTrigger(const std::string& t) { triggers.erase(t); }
    void ClearAll() { triggers.clear(); }
};

}  // namespace UIEC
