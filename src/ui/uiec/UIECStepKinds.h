#pragma once
// Every step kind by the name descriptions write: makes a step with its default fields.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/uiec/UIECDescriptor.h"

namespace UIEC {

class UIECStepKinds {
public:
    // A new step of that kind, or null for an unknown name.
    static std::shared_ptr<UIECDescriptor> Make(std::string_view kind);
    static std::vector<std::string> Names();
};

}  // namespace UIEC
