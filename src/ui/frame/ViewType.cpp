#include "ui/frame/ViewType.h"

#include <array>

namespace {

#define HM_VIEW(name, number) EnumEntry<ViewType>{#name, ViewType::name},
constexpr std::array kViewTypes = {
#include "ui/frame/ViewTypes.def"
};

#define HM_VIEW(name, number)
#define HM_EXTRA_VIEW(name, number) EnumEntry<ViewType>{#name, ViewType::name},
constexpr std::array kExtraViews = {
#include "ui/frame/ViewTypes.def"
};

// The table is indexed by value: the numbers run from 0 without gaps.
constexpr bool NumbersAreIndexes() {
    for (size_t i = 0; i < kViewTypes.size(); ++i) {
        if (static_cast<size_t>(kViewTypes[i].value) != i) return false;
    }
    return true;
}
static_assert(NumbersAreIndexes());
static_assert(kViewTypes.size() == kViewTypeCount);

}  // namespace

std::span<const EnumEntry<ViewType>> EnumNames<ViewType>::Entries() {
    return kViewTypes;
}

std::string_view ViewTypeName(ViewType type) {
    int i = static_cast<int>(type);
    // The table is in value order, so the value is its index.
    if (i >= 0 && i < kViewTypeCount) return kViewTypes[static_cast<size_t>(i)].name;
    for (const auto& e : kExtraViews) {
        if (e.value == type) return e.name;
    }
    return {};
}

bool ViewTypeFromName(std::string_view name, ViewType& out) {
    for (const auto& e : kViewTypes) {
        if (e.name == name) {
            out = e.value;
            return true;
        }
    }
    return false;
}
