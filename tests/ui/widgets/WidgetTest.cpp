/*
 * Checks the formatting helpers, the icon name tables and the small frame widgets: progress bars,
 * red dots, image and text helpers. The static helpers run as plain tests without a scene, while
 * the widget tests build their nodes on the fixture's canvas. Animations, sprite requests and
 * delayed sizing need frames, so those tests make a call, step or advance the driver, and only
 * then check the result. Where a state must change at once, the check follows the call directly.
 */
#include <cmath>

#include "support/UiFrameFixture.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

namespace uiframe {
namespace {

TEST(UIHelperFormat, CurrencyNumbers) {
    struct Case {
        double num;
        int points;
        const char* text;
    } cases[] = {
        {9999, 1, "9999"},
        {10000, 1, "1W"},
        {999999, 1, "99.9W"},
        {1234567, 1, "1.2B"},
        {1000000, 2, "1B"},
        {2345678, 2, "2.34B"},
        {15000, 2, "1.5W"},
        {-5, 1, "-5"},
        {-123456, 1, "-123456"},
        {12.5, 1, "12.5"},
        {0, 1, "0"},
        {19999, 1, "1.9W"},
        {1e15, 1, "1000000000B"},
        {123456789012, 2, "123456.78B"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIHelper::CurrencyNumFormat(c.num, c.points), c.text) << c.num;
}

// The order is red, green, blue, alpha with two digits each, so an alpha of 128 / 255 becomes the
// final 80. Either letter case is read, but upper case is written.
TEST(UIHelperFormat, ColoursToAndFromHex) {
    EXPECT_EQ(UIHelper::ColorToHex(engine::Color::White()), "FFFFFFFF");
    EXPECT_EQ(UIHelper::ColorToHex({1, 0, 0, 128 / 255.0f}), "FF000080");
    engine::Color c = UIHelper::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_EQ(UIHelper::ColorToHex(UIHelper::HexToColor("1A2b3C4d")), "1A2B3C4D");
    EXPECT_FLOAT_EQ(UIHelper::HexToColor("FF00").a, 1);  // too short: opaque white
    // Eight characters, but not all hex digits: green would be 0 if the valid part were used, so 1
    // shows the fall back to white.
    EXPECT_FLOAT_EQ(UIHelper::HexToColor("zz000000").g, 1);
    EXPECT_FLOAT_EQ(UIHelper::LimitTextColor[static_cast<int>(BUnlockLimitType::Fail)].b, 15 / 255.0f);
}

// Numbers without an entry give an empty name rather than an error. SetAttIconBgByType relies on
// this for attribute 20, where the image must keep its sprite.
TEST(UIHelperIcons, TablesByRankAndAttribute) {
    EXPECT_EQ(ImageExtensions::AttIconName(4), "ic_hgd");
    EXPECT_EQ(ImageExtensions::AttIconName(19), "ic_hgddomax");
    EXPECT_EQ(ImageExtensions::AttIconName(0), "");
    EXPECT_EQ(ImageExtensions::AttIconName(20), "");
    EXPECT_EQ(ImageExtensions::EquipBgName(5), "gtzb_dida_orangr");
    EXPECT_EQ(ImageExtensions::EquipBgName(7), "");
}

class WidgetTest : public UiFrameTest {
protected:
    engine::Image* MakeImage(const std::string& name, engine::Vec2 size = {100, 20}) {
        return UILayout::Panel(name, canvas, {0, 0}, size, engine::Color::White());
    }
};

TEST_F(WidgetTest, ProgressBarModes) {
    struct Case {
        ProgressBarMode mode;
        float set;
        float stored;
        float width, height, fill;
        int nodesOn;  // of five
    } cases[] = {
        {ProgressBarMode::HORIZONTAL, 0.5f, 0.5f, 100, 20, 1, 5},
        {ProgressBarMode::HORIZONTAL, 1.7f, 1.0f, 200, 20, 1, 5},
        {ProgressBarMode::VERTICAL, 0.25f, 0.25f, 100, 50, 1, 5},
        {ProgressBarMode::FILLED, -0.2f, -0.2f, 100, 20, 0, 5},
        {ProgressBarMode::FILLED, 0.3f, 0.3f, 100, 20, 0.3f, 5},
        {ProgressBarMode::NODES, 0.5f, 0.5f, 100, 20, 1, 3},
        {ProgressBarMode::NODES, 1.0f, 1.0f, 100, 20, 1, 5},
        {ProgressBarMode::NODES, 0.19f, 0.19f, 100, 20, 1, 1},
        {ProgressBarMode::NODES, 0.0f, 0.0f, 100, 20, 1, 1},
        {ProgressBarMode::NODES, -0.1f, -0.1f, 100, 20, 1, 0},
    };
    int i = 0;
    for (const auto& c : cases) {
        engine::Image* img = MakeImage("bar" + std::to_string(i++));
        auto* bar = img->node()->AddComponent<ProgressBar>();
        bar->barImage = img;
        bar->mode = c.mode;
        bar->totalLength = 200;
        // Nodes are added in every mode, so the rows outside NODES also prove that their bars
        // leave the nodes active.
        for (int k = 0; k < 5; ++k)
            bar->nodeList.emplace_back(UILayout::Rect("n" + std::to_string(k), img->node(), {}, {4, 4}));
        bar->SetProgress(c.set);
        EXPECT_FLOAT_EQ(bar->progress(), c.stored);
        EXPECT_FLOAT_EQ(img->rectTransform()->size().x, c.width);
        EXPECT_FLOAT_EQ(img->rectTransform()->size().y, c.height);
        EXPECT_FLOAT_EQ(img->fillAmount(), c.fill);
        int on = 0;
        for (auto& n : bar->nodeList) on += n->activeSelf() ? 1 : 0;
        EXPECT_EQ(on, c.nodesOn) << static_cast<int>(c.mode) << " " << c.set;
    }
    auto* lone = MakeImage("lone")->node()->AddComponent<ProgressBar>();  // no image: only stores
    lone->SetProgress(0.4f);
    EXPECT_FLOAT_EQ(lone->progress(), 0.4f);
}

TEST_F(WidgetTest, RedPointPopsHidesAndStaysShownWhenShownDuringItsFade) {
    // Built as a layout is: the field is set before the dot wakes.
    engine::Node* holder = engine::Node::CreateDetached("holder");
    holder->AddComponent<engine::RectTransform>();
    engine::Image* dot = UILayout::Panel("dot", holder, {0, 0}, {30, 30}, engine::Color::White());
    auto* red = dot->node()->AddComponent<UIRedPoint>();
    red->redPointImage = dot;
    holder->SetParent(canvas, false);
    driver->Step();
    EXPECT_FALSE(red->IsShown());  // starts hidden

    red->Show(true);
    EXPECT_TRUE(red->IsShown());
    // The animated show starts from almost nothing and has to reach full scale within the half
    // second below.
    EXPECT_LT(dot->node()->transform()->localScale().x, 0.01f);
    driver->Advance(0.5);
    EXPECT_NEAR(dot->node()->transform()->localScale().x, 1.0f, 1e-4);

    // Hiding grows the dot towards 1.3 while it fades, and it counts as shown until the fade ends.
    // At 0.2 s it is therefore still shown but already larger than 1.05.
    red->Hide(true);
    driver->Advance(0.2);
    EXPECT_TRUE(red->IsShown());
    EXPECT_GT(dot->node()->transform()->localScale().x, 1.05f);
    red->ShowOrHide(true, true);  // during the fade: the hide is cancelled
    EXPECT_FLOAT_EQ(dot->color().a, 1);
    // Half a second is longer than the whole fade, so a hide that had not been cancelled would
    // have switched the dot off by now.
    driver->Advance(0.5);
    EXPECT_TRUE(red->IsShown());
    EXPECT_FLOAT_EQ(dot->color().a, 1);

    red->Hide(true);
    driver->Advance(0.5);
    EXPECT_FALSE(red->IsShown());
    EXPECT_NEAR(dot->node()->transform()->localScale().x, 1.3f, 1e-4);  // kept until the next show
    red->Show(false);
    EXPECT_TRUE(red->IsShown());
    EXPECT_FLOAT_EQ(dot->node()->transform()->localScale().x, 1.0f);
    red->Hide(false);
    EXPECT_FALSE(red->IsShown());
}

// No total length is set here, so the bars must take it from their layout size: 0.5 * 300 = 150
// wide and 0.25 * 200 = 50 high. The FILLED bar keeps its full width of 300 and shows its progress
// through the fill amount alone.
TEST_F(WidgetTest, LayoutBarsAndDotsDrawFromTheirEdgeAndStartHidden) {
    ProgressBar* h = UILayout::Bar("h", canvas, {0, 0}, {300, 24}, ProgressBarMode::HORIZONTAL);
    ProgressBar* v = UILayout::Bar("v", canvas, {0, 0}, {24, 200}, ProgressBarMode::VERTICAL);
    ProgressBar* f = UILayout::Bar("f", canvas, {0, 0}, {300, 24}, ProgressBarMode::FILLED);
    h->SetProgress(0.5f);
    v->SetProgress(0.25f);
    f->SetProgress(0.75f);
    engine::RectTransform* hb = h->barImage->rectTransform();
    EXPECT_FLOAT_EQ(hb->size().x, 150);
    EXPECT_FLOAT_EQ(hb->size().y, 24);
    EXPECT_FLOAT_EQ(hb->rectInParent().x, h->node()->rectTransform()->rect().x);  // from the left edge
    EXPECT_FLOAT_EQ(v->barImage->rectTransform()->size().y, 50);
    EXPECT_FLOAT_EQ(f->barImage->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(f->barImage->rectTransform()->size().x, 300);

    UIRedPoint* dot = UILayout::RedDot("dot", canvas, {100, 100});
    EXPECT_FALSE(dot->IsShown());
    dot->ShowOrHide(true, false);
    EXPECT_TRUE(engine::Driver::Shown("#dot"));
}

TEST_F(WidgetTest, SetImageTrimsLineBreaksAndCallsBackEvenWhenTheImageIsGone) {
    engine::Image* a = MakeImage("a");
    engine::Image* b = MakeImage("b");
    int calls = 0;
    UIHelper::SetImage(a, "Assets/AddressableAsset/Views/Common/Icon/Att/ic_hgd\r\n", true,
                       [&calls] { ++calls; });
    // Attribute 4 is named ic_hgd, so b asks for the same sprite as a. They match only if the line
    // break is trimmed from a's address.
    ImageExtensions::SetAttIconBgByType(b, 4);
    engine::Image* gone = MakeImage("gone");
    UIHelper::SetImage(gone, "Assets/AddressableAsset/Views/Common/Icon/Att/ic_tl", true,
                       [&calls] { ++calls; });
    // The image goes before the driver runs another frame, yet its callback must be counted: one
    // call for a and one for this image, as b's request passes none.
    engine::Node::Destroy(gone->node());
    driver->Step(2);
    EXPECT_EQ(calls, 2);
    ASSERT_NE(a->sprite(), nullptr);
    EXPECT_EQ(a->sprite(), b->sprite());                 // the same address
    EXPECT_FLOAT_EQ(a->rectTransform()->size().x, 100);  // a placeholder keeps the layout size

    engine::Image* c = MakeImage("c");
    // Let the new image settle first, so that the sprite remembered below is the one it would keep
    // without any request.
    driver->Step(2);
    auto before = c->sprite();  // the theme's card
    ImageExtensions::SetAttIconBgByType(c, 20);
    driver->Step(2);
    EXPECT_EQ(c->sprite(), before);
}

TEST_F(WidgetTest, GrayAndOutlineBelongToEachImage) {
    engine::Image* a = MakeImage("a");
    engine::Image* b = MakeImage("b");
    // The two outlines differ in colour and size, and a is read after b was set, so a setting
    // shared between images would show up as b's values.
    ImageExtensions::SetOutLine(a, true, {1, 0, 0, 1}, 3, false);
    ImageExtensions::SetOutLine(b, true, {0, 0, 1, 1}, 5, true);
    EXPECT_FLOAT_EQ(a->outlineColor().r, 1);
    EXPECT_FLOAT_EQ(a->outlineSize(), 3);
    EXPECT_FLOAT_EQ(b->outlineColor().b, 1);
    ImageExtensions::SetGray(a, true);
    EXPECT_TRUE(a->gray());
    ImageExtensions::SetGray(a, false);
    // The material goes back to Normal even though an outline was set on this image before it
    // turned gray.
    EXPECT_EQ(a->material(), engine::UiMaterial::Normal);
    ImageExtensions::SetOutLine(b, false, {}, 0, false);
    EXPECT_EQ(b->material(), engine::UiMaterial::Normal);
}

TEST_F(WidgetTest, TextTakesItsPreferredSizeAfterATenth) {
    engine::Text* t = UILayout::Label("t", canvas, {0, 0}, {10, 10}, "一段比较长的说明文字", 30);
    UIHelper::TextPreferredSize(t, true, false);
    driver->Advance(0.05);
    EXPECT_FLOAT_EQ(t->rectTransform()->size().x, 10);
    driver->Advance(0.1);
    EXPECT_FLOAT_EQ(t->rectTransform()->size().x, t->preferredWidth());
    EXPECT_FLOAT_EQ(t->rectTransform()->size().y, 10);
}

}  // namespace
}  // namespace uiframe
