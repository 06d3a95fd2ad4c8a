/*
 * Helpers that windows call to fill images, size texts and turn numbers and colours into text and
 * back. SetImage and TextPreferredSize finish their work later, so they hold their target through
 * a handle and check it again when the callback runs. The number functions build on each other:
 * CurrencyNumFormat scales the value and cuts the digits of the text PlainNumber returns. The
 * colour functions use the same order of red, green, blue and alpha, two digits each.
 */
#include "ui/frame/UIHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Indexed by BUnlockLimitType, so the order must match it: green for Pass, red for Fail, brown for
// Describe.
const std::array<engine::Color, 3> UIHelper::LimitTextColor = {
    engine::Color{1 / 255.0f, 180 / 255.0f, 1 / 255.0f, 1},
    engine::Color{255 / 255.0f, 0 / 255.0f, 15 / 255.0f, 1},
    engine::Color{92 / 255.0f, 57 / 255.0f, 59 / 255.0f, 1},
};

void UIHelper::SetImage(engine::Image* img, const std::string& path, bool setNativeSize,
                        std::function<void()> callBack) {
    std::string address = path;
    while (!address.empty() && (address.back() == '\r' || address.back() == '\n')) address.pop_back();
    engine::Handle<engine::Image> target(img);
    engine::SpriteAssets::Load(address + ".png", [target, setNativeSize, callBack = std::move(callBack)](
                                                     std::shared_ptr<const engine::Sprite> sprite) {
        if (engine::Image* image = target.get()) {
            // Placeholders and painted pictures keep the box the layout gave them; a picture
            // replaces the flat colour that stood for it (its opacity stays).
            bool keepBox = !sprite || sprite->placeholder() || sprite->painted;
            if (sprite && !sprite->placeholder()) image->SetColor({1, 1, 1, image->color().a});
            // Stays after the checks above: the move may leave sprite empty, which is why keepBox
            // is worked out first.
            image->SetSprite(std::move(sprite));
            if (setNativeSize && !keepBox) image->SetNativeSize();
        }
        if (callBack) callBack();
    });
}

std::string UIHelper::PlainNumber(double num) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", num);
    std::string s = buf;
    if (s.find_first_of("eE") == std::string::npos) return s;
    // Very large or very small values: the same digits without an exponent.
    double rounded = std::strtod(buf, nullptr);
    // Reading the 15 digits back and printing them in fixed form gives 1e-05 as
    // 0.00001000000000000000, which the trimming below turns into 0.00001. Likewise 1e+15 loses
    // its zeros and then its bare point. Values too small for 20 decimals end up as 0.
    std::snprintf(buf, sizeof buf, "%.20f", rounded);
    s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string UIHelper::CurrencyNumFormat(double num, int pointNum) {
    double value = num;
    const char* suffix = "";
    // The larger unit is tested first, since a million would also pass the second test. Negative
    // numbers pass neither and come back plain, whatever their size.
    if (num >= 1000000) {
        value = num / 1000000;
        suffix = "B";
    } else if (num >= 10000) {
        value = num / 10000;
        suffix = "W";
    } else {
        return PlainNumber(num);
    }
    std::string text = PlainNumber(value);
    size_t dot = text.find('.');
    std::string out = text.substr(0, dot);
    if (dot != std::string::npos && pointNum > 0) {
        out += '.';
        // Cutting the text instead of rounding keeps a counter from showing more than the player
        // has: 19999 becomes 1.9999 and then 1.9W. Zeros inside the cut stay, so 10050 with two
        // digits gives 1.00W, while 20000 has no point at all and gives 2W.
        out += text.substr(dot + 1, static_cast<size_t>(pointNum));
    }
    return out + suffix;
}

void UIHelper::TextPreferredSize(engine::Text* txt, bool preferredWidth, bool preferredHeight) {
    engine::Handle<engine::Text> target(txt);
    ScheduleHelper::ScheduleOnce(
        [target, preferredWidth, preferredHeight] {
            engine::Text* t = target.get();
            if (!t || !t->rectTransform()) return;
            engine::RectTransform* rt = t->rectTransform();
            engine::Vec2 size = rt->size();
            // Both measures are taken before the rect changes, so the new width does not feed into
            // the height. A side that was not asked for is set to the size it already has.
            float w = preferredWidth ? t->preferredWidth() : size.x;
            float h = preferredHeight ? t->preferredHeight() : size.y;
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
        },
        0.1f);
}

void UIHelper::ImageSetGray(engine::Image* img, bool isGray) {
    if (img) img->SetGray(isGray);
}

void UIHelper::ImageSetOutLine(engine::Image* img, bool isOutLine, engine::Color color, float outlineSize,
                               bool /*isPixelSnap*/) {
    if (!img) return;
    if (isOutLine) {
        img->SetOutline(true, color, outlineSize);
    } else {
        img->SetMaterial(engine::UiMaterial::Normal);
    }
}

std::string UIHelper::ColorToHex(engine::Color color) {
    auto byte = [](float c) {
        // A channel of 0.5 gives 127.5, which rounds to 128 and prints as 80. The clamp keeps each
        // channel at two digits: 1.2 would give 306 and is held at 255, or FF.
        double v = std::nearbyint(static_cast<double>(c) * 255.0);
        return static_cast<unsigned>(std::clamp(v, 0.0, 255.0));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return buf;
}

engine::Color UIHelper::HexToColor(const std::string& hex) {
    // Text of six digits without alpha also ends here as white; characters after the eighth are
    // ignored.
    if (hex.size() < 8) return engine::Color::White();
    unsigned v[4];
    for (size_t i = 0; i < 4; ++i) {
        unsigned b = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = hex[i * 2 + k];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) return engine::Color::White();
            // The first digit of a pair weighs sixteen: B4 is 11 * 16 + 4 = 180, or about 0.71
            // once divided by 255.
            b = b * 16 + static_cast<unsigned>(d);
        }
        v[i] = b;
    }
    return {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}
