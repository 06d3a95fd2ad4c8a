/*
 * Gives windows one place for image operations. The plain ones forward to UIHelper; the two
 * table-based setters turn a number into a resource name, put the folder before it and go on
 * through SetImage. An empty name marks a number outside the table and stops the setter there.
 */
#include "ui/frame/ImageExtensions.h"

#include <array>

#include "ui/frame/UIHelper.h"

namespace {

// Position is meaning: rank r uses entry r - 1, so rank 5 gives "gtzb_dida_orangr". The strings
// become part of asset paths, so their spelling must match the assets.
constexpr std::array<const char*, 6> _equipBgResName = {
    "gtzb_dida_white",  "gtzb_dida_green",  "gtzb_dida_blue",
    "gtzb_dida_purple", "gtzb_dida_orangr", "gtzb_dida_red",
};

// Ordered by AttType value, starting at 1: type 4 gives "ic_hgd" and type 14 "ic_jyz". Inserting
// an entry shifts the icons of all later types.
constexpr std::array<const char*, 19> _attIconResName = {
    "icon_gz",     "ic_tlmax",    "ic_xqmax",    "ic_hgd",      "ic_jsmax",    "ic_tl",    "ic_xq",
    "ic_js",       "ic_hgdat",    "ic_hgdal",    "ic_hgddn",    "ic_hgdaw",    "ic_hgddo", "ic_jyz",
    "ic_hgdatmax", "ic_hgdalmax", "ic_hgddnmax", "ic_hgdawmax", "ic_hgddomax",
};

}  // namespace

void ImageExtensions::SetImage(engine::Image* image, const std::string& path, bool setNativeSize,
                               std::function<void()> callBack) {
    UIHelper::SetImage(image, path, setNativeSize, std::move(callBack));
}

void ImageExtensions::SetGray(engine::Image* image, bool isGray) {
    UIHelper::ImageSetGray(image, isGray);
}

void ImageExtensions::SetOutLine(engine::Image* image, bool isOutLine, engine::Color color, float outlineSize,
                                 bool isPixelSnap) {
    UIHelper::ImageSetOutLine(image, isOutLine, color, outlineSize, isPixelSnap);
}

std::string ImageExtensions::EquipBgName(int rank) {
    // The bound 6 repeats the table's size; change both together. Ranks 0 and 7 give "".
    return rank >= 1 && rank <= 6 ? _equipBgResName[static_cast<size_t>(rank - 1)] : "";
}

std::string ImageExtensions::AttIconName(int type) {
    return type >= 1 && type <= 19 ? _attIconResName[static_cast<size_t>(type - 1)] : "";
}

void ImageExtensions::SetEquipBgByRank(engine::Image* image, int rank, bool setNativeSize) {
    std::string name = EquipBgName(rank);
    // For an unknown rank the image keeps the sprite it had, which matters when an image is
    // reused.
    if (!name.empty()) SetImage(image, kEquipBgFolder + name, setNativeSize);
}

void ImageExtensions::SetAttIconBgByType(engine::Image* image, int type, bool setNativeSize) {
    std::string name = AttIconName(type);
    if (!name.empty()) SetImage(image, kAttIconFolder + name, setNativeSize);
}
