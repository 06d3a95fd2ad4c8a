// Image variants, canvases in sort order, text sprite runs and scroll bars, checked on screen.
#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"

using namespace engine;

namespace {

// A w x h sprite: opaque `c` inside a one-texel transparent frame when `framed`.
std::shared_ptr<const Sprite> MakeSprite(Color32 c, int w, int h, bool framed = false) {
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = framed && (x == 0 || y == 0 || x == w - 1 || y == h - 1);
            px.insert(px.end(), {c.r, c.g, c.b, static_cast<uint8_t>(edge ? 0 : c.a)});
        }
    return Sprite::FromTexture(Texture::FromPixels(w, h, std::move(px)), "test");
}

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};

}  // namespace

class ImageTest : public uitest::UiTest {
protected:
    void SetUp() override {
        uitest::UiTest::SetUp();
        RenderOptions o;
        o.backend = RenderBackend::Offscreen;
        ASSERT_TRUE(Render::Init(o));
        canvas = Canvas::Create("Drawn");
    }
    Color32 At(int x, int y) {
        Render::Frame();
        return *Render::Get()->ReadPixel(x, y);
    }
};

TEST_F(ImageTest, PreserveAspectNativeSizeAndPerImageOutline) {
    Node* n = Rect("Wide", 0, 0, 400, 400);
    Image* img = n->AddComponent<Image>();
    img->SetSprite(MakeSprite(kRed, 40, 20));
    img->SetPreserveAspect(true);  // 400x200 in the middle of the rect
    EXPECT_EQ(At(200, 150), kRed);
    EXPECT_EQ(At(200, 50), kBlack);
    img->SetNativeSize();
    EXPECT_EQ(n->rectTransform()->rect().size(), Vec2(40, 20));

    // Two outlined images keep their own colours and sizes.
    Node* a = Rect("A", 100, 500, 50, 50);
    Image* ia = a->AddComponent<Image>();
    ia->SetSprite(MakeSprite({255, 255, 255, 255}, 10, 10));
    ia->SetOutline(true, Color::FromBytes(0, 255, 0), 4);
    Node* b = Rect("B", 300, 500, 50, 50);
    Image* ib = b->AddComponent<Image>();
    ib->SetSprite(MakeSprite({255, 255, 255, 255}, 10, 10));
    ib->SetOutline(true, Color::FromBytes(0, 0, 255), 8);
    EXPECT_EQ(At(98, 525), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(94, 525), kBlack);
    EXPECT_EQ(At(294, 525), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(125, 525), (Color32{255, 255, 255, 255}));
    ia->SetOutline(false);
    EXPECT_EQ(At(98, 525), kBlack);
}

TEST_F(ImageTest, SlicedKeepsCornersAndRawImageShowsItsUvRect) {
    auto base = MakeSprite(kRed, 30, 30, true);
    auto sliced = std::make_shared<Sprite>(*base);
    sliced->border = {10, 10, 10, 10};
    Node* n = Rect("Panel", 0, 0, 300, 100);
    Image* img = n->AddComponent<Image>();
    img->SetSprite(sliced);
    img->SetType(Image::Type::Sliced);
    EXPECT_EQ(At(0, 50), kBlack);  // the transparent frame stays one texel wide
    EXPECT_EQ(At(2, 50), kRed);
    EXPECT_EQ(At(150, 50), kRed);
    n->SetActive(false);

    // Left half red, right half green; the uv rect picks the right half.
    std::vector<uint8_t> px = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    Node* r = Rect("Raw", 0, 0, 100, 100);
    RawImage* raw = r->AddComponent<RawImage>();
    raw->SetTexture(Texture::FromPixels(4, 1, std::move(px)));
    EXPECT_EQ(At(10, 50), kRed);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(At(10, 50), (Color32{0, 255, 0, 255}));
    // Past the right edge the texture repeats: green then red again.
    raw->SetUvRect({0.5f, 0, 1, 1});
    EXPECT_EQ(At(25, 50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(75, 50), kRed);
}

TEST_F(ImageTest, HigherSortOrderDrawsOnTopAndCatchesFirst) {
    Canvas* top = Canvas::Create("Top", 5);
    Canvas* low = Canvas::Create("Low", -1);
    auto place = [&](Canvas* c, Color32 col) {
        Node* n = Node::CreateUI("Fill", c->node());
        n->rectTransform()->StretchToParent();
        n->AddComponent<Image>()->SetColor(Color::FromBytes(col.r, col.g, col.b));
        return n;
    };
    Node* lowFill = place(low, {0, 0, 255, 255});
    Node* topFill = place(top, {0, 255, 0, 255});
    place(canvas, kRed);
    EXPECT_EQ(At(360, 640), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(EventSystem::RaycastTop({360, 640}), topFill);
    EXPECT_EQ(EventSystem::RaycastAll({360, 640}).back().node, lowFill);
    top->node()->SetActive(false);
    EXPECT_EQ(At(360, 640), kRed);
}

TEST_F(ImageTest, TextSpriteRunsDrawFromTheirSheet) {
    Node* n = Rect("Score", 0, 0, 400, 60);
    Text* t = n->AddComponent<Text>();
    t->SetFontSize(40);
    t->SetText("<sprite=\"num\" name=\"+\"><sprite=\"num\" name=\"7\">");
    std::vector<std::string> asked;
    Text::SetSpriteResolver([&](const std::string& sheet, const std::string& name) {
        asked.push_back(sheet + ":" + name);
        return "Assets/AddressableAsset/Missing/" + name;
    });
    At(60, 30);  // the first draw asks for the sprites; they arrive on a later frame
    Frames(1);
    Color32 p = At(60, 30);  // inside the second sprite: a placeholder colour, not the background
    EXPECT_NE(p, kBlack);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 80);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], "num:+");
    EXPECT_EQ(asked[1], "num:7");
}

TEST_F(ImageTest, ScrollbarsFollowTheContentAndDriveIt) {
    Node* view = Rect("View", 0, 0, 400, 400);
    view->AddComponent<Image>();
    Node* content = Rect("Content", 0, 0, 400, 1600, view);
    Node* barNode = Rect("Bar", 400, 0, 20, 400);
    Node* handle = Rect("Handle", 0, 0, 0, 0, barNode);
    Scrollbar* bar = barNode->AddComponent<Scrollbar>();
    bar->SetDirection(SliderDirection::BottomToTop);
    bar->SetHandleRect(handle->rectTransform());
    ScrollRect* s = view->AddComponent<ScrollRect>();
    s->SetContent(content->rectTransform());
    s->horizontal = false;
    s->movementType = ScrollRect::MovementType::Clamped;
    s->SetVerticalScrollbar(bar);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_NEAR(handle->rectTransform()->ScreenRect().y, 0, 0.01);  // at the top
    bar->SetValue(0);
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, 1200);
    Input::InjectScroll({200, 200}, {0, 1});  // the wheel away: back up by the sensitivity
    Frames(1);
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, 1200 - s->scrollSensitivity);
    EXPECT_NEAR(bar->value(), s->scrollSensitivity / 1200, 1e-4);
}

TEST(ImageFill, RadialSweepsFromTheirOrigins) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount, u, v;  // a point of the rect, fractions from the bottom-left
        bool covered;
    };
    using M = Image::FillMethod;
    const Case cases[] = {
        {M::Radial360, 0, true, 0.25f, 0.25f, 0.25f, true},  // from the bottom, clockwise: left side first
        {M::Radial360, 0, true, 0.25f, 0.75f, 0.25f, false},
        {M::Radial360, 0, false, 0.25f, 0.75f, 0.25f, true},  // anticlockwise: right side first
        {M::Radial360, 1, true, 0.5f, 0.5f, 0.1f, true},      // from the right, clockwise: the lower half
        {M::Radial360, 1, true, 0.5f, 0.5f, 0.9f, false},
        {M::Radial180, 0, true, 0.5f, 0.2f, 0.5f, true},  // from the left along the bottom edge
        {M::Radial180, 0, true, 0.5f, 0.8f, 0.5f, false},
        {M::Radial90, 0, true, 0.5f, 0.2f, 0.8f, true},  // from the left edge about the corner
        {M::Radial90, 0, true, 0.5f, 0.8f, 0.2f, false},
        {M::Radial360, 2, true, 0, 0.5f, 0.9f, false},  // nothing at 0, everything at 1
        {M::Radial360, 2, true, 1, 0.4f, 0.9f, true},
    };
    Image img;
    for (const Case& c : cases) {
        img.SetFillMethod(c.method);
        img.SetFillOrigin(c.origin);
        img.SetFillClockwise(c.clockwise);
        img.SetFillAmount(c.amount);
        EXPECT_EQ(img.FillCovers(c.u, c.v), c.covered)
            << static_cast<int>(c.method) << " origin " << c.origin << " at " << c.u << "," << c.v;
    }
}

TEST_F(ImageTest, PlainTextColourChangesReuseOneRenderedBlock) {
    Node* n = Rect("Label", 0, 0, 300, 100);
    Text* t = n->AddComponent<Text>();
    t->SetText("■■■");
    t->SetFontSize(60);
    TextCache::Reset();
    for (int i = 0; i <= 10; ++i) {
        t->SetColor(Color::FromBytes(static_cast<uint8_t>(i * 25), 0, 255));
        Render::Frame();
    }
    EXPECT_EQ(TextCache::Renders(), 1u);
    Color32 p = At(30, 30);  // the last colour, through the glyph's own coverage
    EXPECT_GT(p.r, 200);
    EXPECT_GT(p.b, 200);
    EXPECT_LT(p.g, 10);
    t->SetText("<color=#00ff00>■</color>■");  // tags bake the colours in
    EXPECT_GT(At(20, 30).g, 200);
    EXPECT_EQ(TextCache::Renders(), 2u);
}

namespace {

// A graphic of its own shapes: a line along the rect's diagonal and a dot at its centre.
class Sketch : public Graphic {
protected:
    void OnDraw(UiDrawContext& ctx) override {
        Rect r = rectTransform()->rect();
        DrawLocalLine(ctx, r.min(), r.max(), 6, Color::FromBytes(0, 255, 0));
        DrawLocalDisc(ctx, r.center(), 20, Color::FromBytes(0, 0, 255));
        DrawLocalLine(ctx, {r.x, r.y + 2}, {r.x + r.width, r.y + 2}, 4, Color::FromBytes(255, 0, 0));
    }
};

}  // namespace

TEST_F(ImageTest, GraphicsDrawTheirOwnLinesAndDots) {
    Rect("Sketch", 100, 100, 200, 200)->AddComponent<Sketch>();
    EXPECT_EQ(At(150, 250), (Color32{0, 255, 0, 255}));  // on the rising diagonal (y down on screen)
    EXPECT_EQ(At(150, 150), kBlack);
    EXPECT_EQ(At(200, 200), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(212, 200), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(225, 200), kBlack);
    EXPECT_EQ(At(200, 297), kRed);  // the flat line along the bottom edge
}
