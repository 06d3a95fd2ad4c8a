#pragma once
// Every window of the game, by number, from the list in ViewTypes.def.

#include <span>
#include <string>
#include <string_view>

#include "core/util/EnumHelper.h"

#define HM_VIEW(name, number) name = number,
#define HM_EXTRA_VIEW(name, number) name = number,
enum class ViewType : int {
#include "ui/frame/ViewTypes.def"
};

#define HM_VIEW(name, number) +1
inline constexpr int kViewTypeCount = 0
#include "ui/frame/ViewTypes.def"
    ;

template <>
struct EnumNames<ViewType> {
    static std::span<const EnumEntry<ViewType>> Entries();
};

// The value's name; "" for a number without one.
std::string_view ViewTypeName(ViewType type);
// The value of an exact name (no numbers, no log line); nothing for an unknown name.
bool ViewTypeFromName(std::string_view name, ViewType& out);

// The layer a window lives in. Layer roots are drawn in this order.
enum class ViewLayer : int {
    Content = 0,
    NavigtionBar = 1,
    Window = 2,
    Tips = 3,
    Guide = 4,
    Alert = 5,
    Loading = 6,
};

inline constexpr int kViewLayerCount = 7;
