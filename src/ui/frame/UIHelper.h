#pragma once
// Small UI services most windows use: sprites into images by address, gray and outline looks,
// the compact number format of the currency counters, fitting a text to its preferred size, colours
// to and from hexadecimal text, the colours of condition texts and the shared asset folders.
//
// Gray and outline are looks of each image (its material variant), not shared materials: two
// images outlined with different colours keep their own colours.

#include <array>
#include <functional>
#include <string>

#include "engine/render/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Which of the condition colours a line takes.
enum class BUnlockLimitType : int { Pass = 0, Fail = 1, Describe = 2 };

class UIHelper {
public:
    static const std::array<engine::Color, 3> LimitTextColor;

    static constexpr const char* JobIconPath = "Assets/AddressableAsset/Views/Common/JobIcon/";
    static constexpr const char* EquipIconPatj = "Assets/AddressableAsset/Views/Common/EquipIcon/";
    static constexpr const char* Path_Textures_practiseView =
        "Assets/AddressableAsset/Views/PractiseView/Textures/";
    static constexpr const char* DogIconPatj = "Assets/AddressableAsset/Views/Common/DogIcon/";
    static constexpr const char* ItemIconPatj = "Assets/AddressableAsset/Views/Common/ItemIcon/";
    static constexpr const char* Path_Dog_Rank_Common = "Assets/AddressableAsset/Views/Common/DogRankBg/";
    static constexpr const char* Path_Common = "Assets/AddressableAsset/Views/Common/Texture/";
    static constexpr const char* Path_Work = "Assets/AddressableAsset/Views/WorkView/Prefab/Textures/";
    static constexpr const char* Path_Gift = "Assets/AddressableAsset/Views/GiftView/Textures/";
    static constexpr const char* EquipIconBgPatj = "Assets/AddressableAsset/Views/Common/EquipIconBg/";
    static constexpr const char* UpgradeIconPath = "Assets/AddressableAsset/Views/UpgradeView/Texture/";
    static constexpr const char* MemoryIconPath = "Assets/AddressableAsset/Views/MemoriesView/Texture/";
    static constexpr const char* ItemIconPath = "Assets/AddressableAsset/Views/Common/Icon/Item/";
    static constexpr const char* TaskViewPath = "Assets/AddressableAsset/Views/TaskView/Textures/";
    static constexpr const char* MiniGamePopViewPath =
        "Assets/AddressableAsset/Views/MiniGamePopView/Textures/";
    static constexpr const char* CommonJumpViewPath =
        "Assets/AddressableAsset/Views/CommonJumpView/Textuers/";
    static constexpr const char* BottomNavigation =
        "Assets/AddressableAsset/Views/BottomNavigationBar/Textures/";
    static constexpr const char* SignViewPath = "Assets/AddressableAsset/Views/SignView/Textures/";
    static constexpr const char* ActivityPath =
        "Assets/AddressableAsset/Views/ActivityLotteryView/Prefab/Texture/";
    static constexpr const char* AttIconPath = "Assets/AddressableAsset/Views/Common/Icon/Att/";

    // Loads `path` (trailing CR and LF removed) + ".png" into the image on a later frame. When it
    // arrives: the image, if it still exists, takes the sprite (and, with setNativeSize, the
    // sprite's size; a placeholder for a missing file keeps the layout's size); then `callBack` runs
    // whether or not the image still exists. A refused address never calls back.
    static void SetImage(engine::Image* img, const std::string& path, bool setNativeSize = true,
                         std::function<void()> callBack = nullptr);

    // 10,000 and above in "W" (ten-thousands), 1,000,000 and above in "B" (millions), the fraction
    // cut (never rounded) to `pointNum` digits; below 10,000 the plain number.
    static std::string CurrencyNumFormat(double num, int pointNum = 1);

    // After 0.1 s (on the timer service) the text's rect takes its preferred width and/or height.
    static void TextPreferredSize(engine::Text* txt, bool preferredWidth = true, bool preferredHeight = true);

    static void ImageSetGray(engine::Image* img, bool isGray);
    // The outline colour and size are the image's own. Pixel snapping is not a look of ours.
    static void ImageSetOutLine(engine::Image* img, bool isOutLine, engine::Color color, float outlineSize,
                                bool isPixelSnap);

    // "RRGGBBAA", upper case; each channel times 255 rounded half to even.
    static std::string ColorToHex(engine::Color color);
    // The first eight hexadecimal digits as red, green, blue, alpha; opaque white when there are not
    // eight digits.
    static engine::Color HexToColor(const std::string& hex);

    // "<n>" plain decimal text of 15 significant digits, no exponent, no trailing zeros.
    static std::string PlainNumber(double num);
};
