#pragma once
// Shared names of the UI event chains: the enumerations steps and components store, the UI-event
// flags, and the one way chain names are compared.
//
// A chain is an ordered list of steps (UIECList) that a chain component turns into one tween
// sequence when it runs. Layout builders set the lists in code; UIECLoader reads them from JSON.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace UIEC {

class UIECDescriptor;
using UIECList = std::vector<std::shared_ptr<UIECDescriptor>>;

enum class RunType { Follow = 0, Join = 1 };
enum class RandomType { Fixed = 0, Random = 1 };
enum class MoveType { Actual = 0, Relative = 1 };
enum class ReTargeting { Inherit = 0, Singel = 1, Group = 2, AllGroups = 3 };
enum class CompleteType { CompleteWhenForceStop = 0, NoCompleteWhenForceStop = 1 };
enum class Stat { Fixed = 0, Show = 1, Hide = 2 };

// The UI events a component reacts to (bit flags; Custom marks one run by channel or by code).
enum UIECUseEvents : int {
    Custom = 1,
    OnPointerEnter = 2,
    OnPointerExit = 4,
    OnPointerMove = 8,
    OnPointerUp = 16,
    OnPointerDown = 32,
    OnPointerClick = 64,
    OnInitializePotentialDrag = 128,
    OnBeginDrag = 256,
    OnDrag = 512,
    OnEndDrag = 1024,
    OnDrop = 2048,
    OnScroll = 4096,
    OnUpdateSelected = 8192,
    OnSelect = 16384,
    OnDeselect = 32768,
    OnMove = 65536,
    OnSubmit = 131072,
    OnCancel = 262144,
    AllEvents = -1,
};
inline constexpr int kFirstEventFlag = OnPointerEnter;
inline constexpr int kLastEventFlag = OnCancel;
// The flag's name ("OnPointerClick"); empty for a value that is not a single flag.
std::string_view UseEventName(int flag);

// Channel names and group IDs match after trimming blanks at both ends of both sides.
std::string_view Trimmed(std::string_view s);
inline bool SameName(std::string_view a, std::string_view b) {
    return Trimmed(a) == Trimmed(b);
}

// Whether a node is alive and not on its way out: chain callbacks act only on such nodes.
bool Usable(const engine::Node* n);

}  // namespace UIEC
