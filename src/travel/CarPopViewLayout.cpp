// The car popup's layout (placeholder looks) and its bindings.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "travel/CarPopView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

// Shared by the frame and the close button, so both are laid out from one size.
constexpr engine::Vec2 kPanel{640, 760};

// A text line that starts empty; CarPopView's fill methods write it when the popup opens.
engine::Text* Line(const char* name, engine::Node* parent, engine::Vec2 pos, int size = 28) {
    return UILayout::Label(name, parent, pos, {520, 44}, "", size);
}

// Starts with the placeholder icon; Picture in CarPopView later replaces it with the car's own
// image.
engine::Image* CarPicture(const char* name, engine::Node* parent, engine::Vec2 pos) {
    return UILayout::Panel(name, parent, pos, {220, 130}, UILayout::kIcon);
}

// Everything here hangs under buyRect, so OnOpen shows or hides the whole panel through that one
// node. Only widgets that change are kept in fields; the title and the attribute icon are fixed.
void BuyPanel(CarPopView* v, engine::Node* bg) {
    v->buyRect = UILayout::Rect("buyRect", bg, {0, 60}, {600, 520});
    v->buyCarName = Line("buyCarName", v->buyRect, {0, 200}, 34);
    v->buyCarImage = CarPicture("buyCarImage", v->buyRect, {0, 80});
    UILayout::Panel("buyAttributesImage", v->buyRect, {-80, -40}, {40, 40}, UILayout::kIcon);
    v->buyAttributesText = UILayout::Label("buyAttributesText", v->buyRect, {20, -40}, {160, 44}, "", 28);
    UILayout::Label("buyNewTravelTitle", v->buyRect, {0, -110}, {520, 40}, "可前往", 26);
    v->buyNewTravel = Line("buyNewTravel", v->buyRect, {0, -150});
}

void LevelUpPanel(CarPopView* v, engine::Node* bg) {
    v->levelUpRect = UILayout::Rect("levelUpRect", bg, {0, 60}, {600, 520});
    // Side 0 is the current car on the left, side 1 the next one on the right; the same side value
    // picks node names and target fields, so the two must stay in step.
    for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -150.f : 150.f;
        engine::Node* n = v->levelUpRect;
        engine::Text* name = UILayout::Label(side ? "levelUpRightCarName" : "levelUpLeftCarName", n, {x, 200}, {260, 44}, "", 30);
        engine::Image* img = CarPicture(side ? "levelUpRightCarImage" : "levelUpLeftCarImage", n, {x, 90});
        // Icon and bonus text are placed relative to the column's x: -210 and -130 on the left, 90
        // and 170 on the right.
        UILayout::Panel(side ? "levelUpRightAttributesImage" : "levelUpLeftAttributesImage", n, {x - 60, -10}, {36, 36}, UILayout::kIcon);
        engine::Text* att = UILayout::Label(side ? "levelUpRightAttributesText" : "levelUpLeftAttributesText", n, {x + 20, -10}, {140, 40}, "", 26);
        (side ? v->levelUpRightCarName : v->levelUpLeftCarName) = name;
        (side ? v->levelUpRightCarImage : v->levelUpLeftCarImage) = img;
        (side ? v->levelUpRightAttributesText : v->levelUpLeftAttributesText) = att;
    }
    UILayout::Label("arrow", v->levelUpRect, {0, 90}, {60, 44}, "→", 36);
    UILayout::Label("canTravelingTitle", v->levelUpRect, {0, -70}, {520, 36}, "已可前往", 24);
    // Lists the maps open with the current car, while levelUpNewTravel below names what the next
    // level adds.
    v->canTravelingLocationsText = Line("canTravelingLocationsText", v->levelUpRect, {0, -106}, 24);
    UILayout::Label("levelUpNewTravelTitle", v->levelUpRect, {0, -150}, {520, 36}, "升级后可前往", 24);
    v->levelUpNewTravel = Line("levelUpNewTravel", v->levelUpRect, {0, -186}, 24);
}

// The price hangs on the background rather than on either panel, so it stays visible in both modes
// and FillPrice can serve both.
void Price(CarPopView* v, engine::Node* bg) {
    v->goldImage = UILayout::Panel("goldImage", bg, {-150, -250}, {40, 40}, UILayout::kIcon);
    v->goldText = UILayout::Label("goldText", bg, {-70, -250}, {140, 44}, "", 28);
    v->itemImage = UILayout::Panel("itemImage", bg, {60, -250}, {40, 40}, UILayout::kIcon);
    v->itemText = UILayout::Label("itemText", bg, {140, -250}, {140, 44}, "", 28);
}

}  // namespace

void CarPopView::BuildLayout(engine::Node& root) {
    // The component must exist first, because the builders below store their widgets straight into
    // its fields instead of having them looked up by path later.
    auto* v = root.AddComponent<CarPopView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, true);
    BuyPanel(v, bg);
    LevelUpPanel(v, bg);
    Price(v, bg);
    // Both buttons sit at the same spot; OnOpen shows just one of them, and each passes its own
    // mode to OnOk.
    engine::Button* buy = UILayout::MakeButton("unlockBtn", bg, {0, -320}, {260, 80}, UILayout::kConfirm, "购买");
    buy->onClick.AddListener([v] { v->OnOk(false); });
    v->unlockBtn = buy->node();
    engine::Button* up = UILayout::MakeButton("levelUpBtn", bg, {0, -320}, {260, 80}, UILayout::kConfirm, "升级");
    up->onClick.AddListener([v] { v->OnOk(true); });
    v->levelUpBtn = up->node();
    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    // Goes through OnClose, whose isClosing check ignores a tap on a popup that is already
    // closing.
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
}
