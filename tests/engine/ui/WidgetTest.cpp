// Layout groups, drawing (fills, gray, masks, Chinese text) in the software renderer, and widgets.
#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Each pixel adds four bytes in r, g, b, a order, so the default 8 x 8 sprite holds 256. With one
// colour throughout, stretching it over a larger image leaves each drawn pixel that exact colour,
// and callers can compare without a tolerance.
std::shared_ptr<const Sprite> SolidSprite(Color32 c, int w = 8, int h = 8) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return Sprite::FromTexture(Texture::FromPixels(w, h, std::move(px)), "solid");
}

// Screen pixels with y down, the same space Rect places nodes in, so expected values can be read
// off the numbers given to Rect.
Vec2 TopLeft(Node* n) {
    Rect r = n->rectTransform()->ScreenRect();
    return {r.x, r.y};
}

}  // namespace

// Two ways to work: layout and input cases step with Frames and need no renderer, while cases that
// read pixels call StartRenderer, then DrawFrame, then Pixel.
class WidgetTest : public uitest::UiTest {
protected:
    // Dereferences both the renderer and the pixel it returns, so StartRenderer must have
    // succeeded first.
    Color32 Pixel(int x, int y) { return *Render::Get()->ReadPixel(x, y); }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    void DrawFrame() {
        ASSERT_NE(Render::Get(), nullptr);
        Render::Frame();
    }
    // Call it before building nodes: Rect puts parentless nodes under the canvas member, which is
    // replaced here, so nodes made earlier would stay under the fixture's first canvas.
    void StartRenderer() {
        RenderOptions o;
        o.backend = RenderBackend::Offscreen;
        ASSERT_TRUE(Render::Init(o));
        canvas = Canvas::Create("Drawn");  // its pass goes to this renderer
    }
};

TEST_F(WidgetTest, LayoutGroupsPlaceTheirChildren) {
    Node* col = Rect("Column", 0, 0, 300, 600);
    auto* v = col->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: A lands at (10, 20), and the controlled width further
    // down is 300 - 10 - 10 = 280.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    v->childForceExpandHeight = false;
    v->childForceExpandWidth = false;
    Node* a = Rect("A", 0, 0, 100, 40, col);
    Node* b = Rect("B", 0, 0, 200, 60, col);
    Node* skip = Rect("Skip", 0, 0, 10, 10, col);
    // An inactive child takes neither height nor spacing. B ends at 65 + 60 = 125, so C starts at
    // 130; counting this one would push C to 145.
    skip->SetActive(false);
    Node* c = Rect("C", 0, 0, 50, 30, col);
    LayoutRebuilder::ForceRebuildLayoutImmediate(col->rectTransform());
    EXPECT_EQ(TopLeft(a), Vec2(10, 20));
    EXPECT_EQ(TopLeft(b), Vec2(10, 65));
    EXPECT_EQ(TopLeft(c), Vec2(10, 130));
    // Axis 1 is the vertical one. The sum is top padding, three heights and two gaps, 160 in all,
    // and not the column's own 600.
    EXPECT_FLOAT_EQ(v->PreferredSize(1), 20 + 40 + 5 + 60 + 5 + 30);

    // Centre alignment, child width controlled and expanded.
    v->childAlignment = TextAnchor::UpperCenter;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(col->rectTransform());
    EXPECT_FLOAT_EQ(a->rectTransform()->rect().width, 280);

    // A row sized to its content by a fitter.
    Node* row = Rect("Row", 0, 700, 10, 50);
    // The row starts only 10 wide, so the fitter has to widen it to 80 + 10 + 120 = 210. R2 then
    // begins 80 + 10 = 90 after R1.
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->childForceExpandWidth = false;
    auto* fit = row->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Node* r1 = Rect("R1", 0, 0, 80, 50, row);
    Node* r2 = Rect("R2", 0, 0, 120, 50, row);
    Frames(1);  // frames settle layouts without drawing
    EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, 210);
    EXPECT_EQ(TopLeft(r2).x, TopLeft(r1).x + 90);

    // Expanding without controlling sizes: equal slots, each child at the start of its own.
    Node* strip = Rect("Strip", 0, 800, 300, 50);
    // The group's defaults apply here. The children use 100 of 300, the spare 200 is shared
    // equally, and each slot is 50 + 100 = 150 wide, which puts S2 at 150.
    strip->AddComponent<HorizontalLayoutGroup>();
    Node* s1 = Rect("S1", 0, 0, 50, 50, strip);
    Node* s2 = Rect("S2", 0, 0, 50, 50, strip);
    LayoutRebuilder::ForceRebuildLayoutImmediate(strip->rectTransform());
    EXPECT_EQ(TopLeft(s1).x, 0);
    EXPECT_EQ(TopLeft(s2).x, 150);

    // A grid of three columns.
    Node* grid = Rect("Grid", 0, 0, 340, 400);
    // No column count is set; three come from the width, as 3 * 100 + 2 * 20 = 340 fits exactly.
    // Cell 4 is therefore row 1, column 1, at (100 + 20, 80 + 10), and the 1 x 1 size its node was
    // made with gives way to cellSize.
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {20, 10};
    std::vector<Node*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Rect("G" + std::to_string(i), 0, 0, 1, 1, grid));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    EXPECT_EQ(TopLeft(cells[2]), Vec2(240, 0));
    EXPECT_EQ(TopLeft(cells[4]), Vec2(120, 90));
    EXPECT_FLOAT_EQ(cells[4]->rectTransform()->rect().width, 100);
}

TEST_F(WidgetTest, FillAmountsGrayAndMasksInAScreenshot) {
    StartRenderer();
    auto red = SolidSprite({255, 0, 0, 255});
    struct Case {
        Image::FillMethod method;
        // The meaning depends on the method. Horizontal counts 0 as left and 1 as right, Vertical
        // counts 0 as the bottom, and Radial360 counts 0 as the bottom and 2 as the top.
        int origin;
        float amount;
        Vec2 filled, empty;  // offsets inside the 200x200 image
    };
    // Offsets have y down. Vertical from the bottom at 0.3 covers 60 of 200 pixels, y 140 to 200,
    // so y 180 is filled and y 100 is not. The last case runs clockwise from the bottom through
    // lower left, upper left and upper right, leaving the lower right quadrant empty.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {50, 100}, {150, 100}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {180, 100}, {120, 100}},
        {Image::FillMethod::Vertical, 0, 0.3f, {100, 180}, {100, 100}},
        // Clockwise from the top: a quarter covers the upper right quadrant only.
        {Image::FillMethod::Radial360, 2, 0.25f, {150, 50}, {50, 50}},
        {Image::FillMethod::Radial360, 0, 0.75f, {50, 150}, {150, 150}},
    };
    int i = 0;
    std::vector<Node*> nodes;
    for (const Case& c : cases) {
        Node* n = Rect("Fill" + std::to_string(i), 0, 0, 200, 200);
        n->SetActive(false);
        Image* img = n->AddComponent<Image>();
        img->SetSprite(red);
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        nodes.push_back(n);
        ++i;
    }
    for (size_t k = 0; k < nodes.size(); ++k) {
        // All the images share one 200 x 200 spot at the canvas corner, so just one may be active
        // per frame; another one left on could paint over the point expected to be empty.
        for (Node* n : nodes) n->SetActive(n == nodes[k]);
        DrawFrame();
        const Case& c = cases[k];
        EXPECT_EQ(Pixel(c.filled.x, c.filled.y), (Color32{255, 0, 0, 255})) << "case " << k;
        // Opaque black is the cleared background showing through the part that isn't filled.
        EXPECT_EQ(Pixel(c.empty.x, c.empty.y), (Color32{0, 0, 0, 255})) << "case " << k;
    }
    for (Node* n : nodes) n->SetActive(false);

    // Gray draws the red desaturated; a mask cuts a child off at its edge; half alpha from a group.
    Node* box = Rect("Box", 300, 300, 100, 100);
    box->AddComponent<Mask>();
    box->AddComponent<Image>()->SetColor(Color::FromBytes(0, 0, 255));
    // The box covers 300 to 400 on both axes and the child 350 to 550. So (320, 320) shows the box
    // alone, (380, 380) the child over it, and (420, 420) lies in the child but past the mask.
    Node* child = Rect("Child", 50, 50, 200, 200, box);
    Image* ci = child->AddComponent<Image>();
    ci->SetSprite(red);
    ci->SetGray(true);
    Node* faded = Rect("Faded", 0, 600, 100, 100);
    faded->AddComponent<Image>()->SetColor(Color::White());
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    DrawFrame();
    Color32 gray = Pixel(380, 380);
    EXPECT_EQ(gray.r, gray.g);
    // Equal channels alone would also hold for black, so this proves that something was drawn.
    EXPECT_GT(gray.r, 40);
    EXPECT_EQ(Pixel(320, 320), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(420, 420), (Color32{0, 0, 0, 255}));  // outside the mask
    // White at half alpha over black gives about 127.5; the tolerance absorbs rounding.
    EXPECT_NEAR(Pixel(50, 650).r, 128, 2);
}

TEST_F(WidgetTest, ChineseTextRendersAndWrapsAtItsWidth) {
    StartRenderer();
    Node* n = Rect("Label", 100, 100, 130, 300);
    Text* t = n->AddComponent<Text>();
    t->SetText("水果价格 <color=#00ff00>十二</color>元，体力值上限");
    t->SetFontSize(30);
    t->SetColor(Color::White());
    EXPECT_GT(t->lineCount(), 1);
    // The preferred width is that of the unwrapped text, so it exceeds the node's 130 even though
    // the text is drawn on several lines.
    EXPECT_GT(t->preferredWidth(), 130);
    EXPECT_EQ(n->GetComponent<Text>()->TextContent(), t->text());
    DrawFrame();
    // Some lit pixels inside the first line, and green ones from the colour tag.
    int lit = 0, green = 0;
    for (int y = 100; y < 100 + static_cast<int>(t->preferredHeight()); ++y)
        for (int x = 100; x < 230; ++x) {
            // White glyphs are high in both channels, and green ones are high in g but low in r.
            // The gap between the thresholds keeps blended edge pixels out of the green count.
            Color32 p = Pixel(x, y);
            if (p.r > 128 && p.g > 128) ++lit;
            if (p.g > 128 && p.r < 64) ++green;
        }
    EXPECT_GT(lit, 50);
    EXPECT_GT(green, 10);
    // The label ends at x = 230, so this column ten pixels further right would catch a line that
    // failed to wrap.
    for (int y = 100; y < 400; ++y) EXPECT_EQ(Pixel(240, y).r, 0) << y;  // nothing past the width

    // An outline draws around the glyphs.
    n->AddComponent<Outline>()->SetEffectColor(Color::FromBytes(255, 0, 0));
    t->SetText("一");
    DrawFrame();
    int red = 0;
    // The glyph itself is white with high green, so requiring low green counts outline pixels
    // only.
    for (int y = 100; y < 140; ++y)
        for (int x = 100; x < 140; ++x) red += Pixel(x, y).r > 128 && Pixel(x, y).g < 64;
    EXPECT_GT(red, 5);
}

TEST_F(WidgetTest, TogglesSlidersAndInputFields) {
    ToggleGroup* group = Rect("Group", 0, 0, 720, 100)->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Node* n = Rect("T" + std::to_string(i), i * 200.0f, 0, 100, 100);
        n->AddComponent<Image>();
        Node* check = Rect("Check", 0, 0, 50, 50, n);
        Toggle* t = n->AddComponent<Toggle>();
        t->SetGraphic(check->AddComponent<Image>());
        // Exactly one toggle starts on, the state the group keeps while switching off is not
        // allowed.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    std::vector<std::pair<int, bool>> changes;
    // Listeners join after the set-up, so only taps are recorded. The index is captured by value
    // because the loop variable is gone when they run.
    for (int i = 0; i < 3; ++i)
        toggles[i]->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back({i, on}); });
    Tap(250, 50);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    // The order matters: the toggle that loses its state reports off before the tapped one reports
    // on.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    Tap(250, 50);  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    group->SetAllowSwitchOff(true);
    Tap(250, 50);
    EXPECT_FALSE(group->AnyTogglesOn());

    Node* sn = Rect("Slider", 100, 300, 400, 40);
    sn->AddComponent<Image>();
    Node* fill = Rect("Fill", 0, 0, 0, 0, sn);
    Slider* slider = sn->AddComponent<Slider>();
    slider->SetFillRect(fill->rectTransform());
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // A start value outside the slider's 0 to 10 range shows up a notification that never came.
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    Tap(200, 320);                        // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5 rounds to a whole number
    EXPECT_FLOAT_EQ(last, 3);
    // The fill follows the rounded value, 400 * 3 / 10 = 120, not the 100 pixels where the tap
    // fell.
    EXPECT_NEAR(fill->rectTransform()->rect().width, 120, 0.01);
    // Values past the range are clamped to its end, not rejected.
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);

    Node* fn = Rect("Field", 100, 500, 400, 60);
    fn->AddComponent<Image>();
    Node* label = Rect("Text", 0, 0, 400, 60, fn);
    Node* hint = Rect("Placeholder", 0, 0, 400, 60, fn);
    InputField* field = fn->AddComponent<InputField>();
    field->SetTextComponent(label->AddComponent<Text>());
    field->SetPlaceholder(hint->AddComponent<Text>());
    // The limit counts characters, not bytes: the four accepted below take eight bytes in UTF-8.
    // Text that arrives once the field is full is dropped.
    field->SetCharacterLimit(4);
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    EXPECT_TRUE(hint->GetComponent<Text>()->enabled());
    Tap(200, 530);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    Input::InjectText("你好ab");
    Input::InjectText("cd");
    Frames(1);
    EXPECT_EQ(field->text(), "你好ab");
    EXPECT_EQ(label->GetComponent<Text>()->text(), "你好ab");
    EXPECT_FALSE(hint->GetComponent<Text>()->enabled());
    Input::InjectKey("Backspace");
    Frames(1);
    EXPECT_EQ(field->text(), "你好a");
    Tap(600, 1200);  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "你好a");
    EXPECT_EQ(fn->GetComponent<InputField>()->TextContent(), "你好a");
}

TEST_F(WidgetTest, ButtonsPressedLookAndGroupInteractable) {
    Node* n = Rect("Btn", 0, 0, 100, 100);
    Image* img = n->AddComponent<Image>();
    Button* b = n->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    // Press and release are injected apart, with a frame between them, because Tap does both
    // before its single frame and the pressed state could not be observed.
    Input::InjectPointerDown(0, {50, 50});
    Frames(1);
    EXPECT_TRUE(b->pressed());
    EXPECT_LT(img->transitionTint().r, 1);
    EXPECT_EQ(img->color(), Color::White());  // the game's colour is untouched
    Input::InjectPointerUp(0, {50, 50});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    n->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);

    // Instantiated buttons keep their settings but not code-added listeners.
    Node* copy = Node::Instantiate(*n, canvas->node());
    ASSERT_NE(copy->GetComponent<Button>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.count(), 0u);
}

// The tint follows every state it depends on, though the groups above are read only after a change:
// a group switched, added, moved under, a colour field set, the button's own flag.
TEST_F(WidgetTest, ButtonTintsFollowTheirStateAndTheGroupsAbove) {
    Node* panel = Rect("Panel", 0, 0, 300, 300);
    Node* n = Rect("Btn", 0, 0, 100, 100, panel);
    Image* img = n->AddComponent<Image>();
    Button* b = n->AddComponent<Button>();
    Frames(1);
    // Copies, because the normal colour is overwritten further down while the earlier value is
    // still needed for comparison.
    const Color normal = b->colors.normal, disabled = b->colors.disabled;
    EXPECT_EQ(img->transitionTint(), normal);

    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(img->transitionTint(), disabled);
    group->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(img->transitionTint(), normal);
    group->SetEnabled(false);
    // The flag changes while the group is off and has no effect yet; it counts from the moment the
    // group is enabled again.
    group->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(img->transitionTint(), normal);  // a switched-off group counts for nothing
    group->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(img->transitionTint(), disabled);

    Node* elsewhere = Rect("Elsewhere", 400, 0, 300, 300);
    // The old panel's group still forbids interaction, so the normal tint can return only if the
    // button looks up its groups afresh after the move.
    n->SetParent(elsewhere, false);
    Frames(1);
    EXPECT_EQ(img->transitionTint(), normal);
    // A plain field write with no setter call, so the new colour is checked only after a frame has
    // run.
    b->colors.normal = Color{0.5f, 0.6f, 0.7f, 1};
    Frames(1);
    EXPECT_EQ(img->transitionTint(), b->colors.normal);
    b->SetInteractable(false);
    // No frame runs before this check: the button's own setter must update the tint at once.
    EXPECT_EQ(img->transitionTint(), disabled);
}

// A countdown draws from a dozen glyph blocks however many values it shows, in the place and width
// the whole string would take; texts with other characters stay whole blocks.
TEST_F(WidgetTest, CountdownsDrawFromGlyphsAndLeaveTheCacheAsItWas) {
    StartRenderer();
    Node* n = Rect("Clock", 100, 100, 300, 60);
    Text* t = n->AddComponent<Text>();
    t->SetFontSize(30);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetText("00:00:00");
    DrawFrame();
    size_t entries = TextCache::Count();
    for (int s = 1; s < 120; ++s) {
        // Adding 10 keeps both fields at two digits without padding, so the seconds run from 10 to
        // 69 and the strings keep one length.
        t->SetText("00:" + std::to_string(10 + s / 60) + ":" + std::to_string(10 + s % 60));
        DrawFrame();
    }
    // The first text already cached the zero and the colon, which leaves the digits 1 to 9 as the
    // only new entries.
    EXPECT_LE(TextCache::Count(), entries + 9);  // the other digits, not the 119 values

    // Lit pixels only where the whole string's block would put them (centred, ±2 px).
    t->SetText("12:34/56");
    DrawFrame();
    auto whole = TextCache::Get(t->Settings());
    // A block 120 wide, for example, would start at 100 + (300 - 120) / 2 = 190.
    int left = 100 + (300 - whole->width) / 2;
    int lit = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 400; ++x) {
            if (Pixel(x, y).r < 128) continue;
            ++lit;
            EXPECT_TRUE(x >= left - 2 && x < left + whole->width + 2) << x << "," << y;
        }
    // Without this, a frame that drew nothing would pass the loop above.
    EXPECT_GT(lit, 50);

    // Counted after the whole-string lookup above, so an entry made by that lookup is not mistaken
    // for one made by the next text.
    size_t before = TextCache::Count();
    t->SetText("剩余 12:34");
    DrawFrame();
    EXPECT_EQ(TextCache::Count(), before + 1);
}
