#pragma once
// Image operations as the windows call them: forwards to UIHelper, plus the equipment frame by rank
// and the attribute icon by AttType value.

#include <functional>
#include <string>

#include "engine/render/Color.h"

namespace engine {
class Image;
}

class ImageExtensions {
public:
    static constexpr const char* kEquipBgFolder = "Assets/AddressableAsset/Views/Common/EquipIconBg/";
    static constexpr const char* kAttIconFolder = "Assets/AddressableAsset/Views/Common/Icon/Att/";

    static void SetImage(engine::Image* image, const std::string& path, bool setNativeSize = true,
                         std::function<void()> callBack = nullptr);
    static void SetGray(engine::Image* image, bool isGray);
    static void SetOutLine(engine::Image* image, bool isOutLine, engine::Color color, float outlineSize,
                           bool isPixelSnap);
    // Rank 1 to 6; other ranks do nothing.
    static void SetEquipBgByRank(engine::Image* image, int rank, bool setNativeSize = true);
    // AttType 1 to 19; other values do nothing.
    static void SetAttIconBgByType(engine::Image* image, int type, bool setNativeSize = true);

    // The names of the tables ("" outside them).
    static std::string EquipBgName(int rank);
    static std::string AttIconName(int type);
};
