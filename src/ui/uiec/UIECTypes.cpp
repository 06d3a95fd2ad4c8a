/*
 * Small helpers for naming event flags, trimming strings and testing nodes.
 */
#include "ui/uiec/UIECTypes.h"

#include "engine/core/Node.h"

namespace UIEC {

// The place of a name is its bit: 1 gives Custom and 4, bit 2, OnPointerExit. Zero or a mix such
// as 3 gives an empty view.
std::string_view UseEventName(int flag) {
    static constexpr const char* kNames[] = {
        "Custom",     "OnPointerEnter", "OnPointerExit", "OnPointerMove", "OnPointerUp",
        "OnPointerDown", "OnPointerClick", "OnInitializePotentialDrag", "OnBeginDrag", "OnDrag",
        "OnEndDrag",  "OnDrop",         "OnScroll",      "OnUpdateSelected", "OnSelect",
        "OnDeselect", "OnMove",         "OnSubmit",      "OnCancel"};
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        if (flag == (1 << i)) return kNames[i];
    }
    return {};
}

// The result points into the caller's characters, so they must outlive it.
std::string_view Trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool Usable(const engine::Node* n) {
    return n && !n->IsDestroying();
}

}  // namespace UIEC
