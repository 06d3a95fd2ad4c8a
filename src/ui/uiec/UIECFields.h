#pragma once
// The fields of a step, listed once per step kind (UIECDescriptor::Fields) and visited both to read
// a step from a chain description and to write it back (UIECLoader). A reader leaves a field whose
// key is absent at its default; a value of the wrong type, out of range or unknown ends the read
// with an error naming the field.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "ui/uiec/UIECTypes.h"

namespace engine {
class Node;
}

namespace UIEC {

class UIECFields {
public:
    virtual ~UIECFields() = default;
    virtual bool Reading() const = 0;
    virtual bool Has(const char* name) const = 0;
    virtual void Fail(const std::string& why) = 0;

    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    virtual void Field(const char* name, engine::Vec3& v) = 0;
    virtual void Field(const char* name, engine::Color& v) = 0;
    virtual void Field(const char* name, std::vector<engine::Color>& v) = 0;
    virtual void Field(const char* name, engine::Ease& v) = 0;
    virtual void Field(const char* name, std::optional<engine::AnimationCurve>& v) = 0;
    // A node by its path below the description's root node ("" or absent: none).
    virtual void Field(const char* name, engine::Handle<engine::Node>& v) = 0;
    // An embedded step, or a nested step list.
    virtual void Field(const char* name, std::shared_ptr<UIECDescriptor>& v) = 0;
    virtual void Field(const char* name, UIECList& v) = 0;
    // UI-event flags as a list of names ("Custom", "OnPointerClick"...) or "AllEvents".
    virtual void Flags(const char* name, int& v) = 0;
    // An enumeration stored by name; `names[i]` names the value i.
    virtual void EnumField(const char* name, int& v, const char* const* names, size_t count) = 0;

    template <class E, size_t N>
    void Enum(const char* name, E& e, const char* const (&names)[N]) {
        int v = static_cast<int>(e);
        EnumField(name, v, names, N);
        e = static_cast<E>(v);
    }
};

inline constexpr const char* kRunTypeNames[] = {"Follow", "Join"};
inline constexpr const char* kRandomTypeNames[] = {"Fixed", "Random"};
inline constexpr const char* kMoveTypeNames[] = {"Actual", "Relative"};
inline constexpr const char* kReTargetingNames[] = {"Inherit", "Singel", "Group", "AllGroups"};

}  // namespace UIEC
