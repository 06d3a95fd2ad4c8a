// Line and spline widgets, the touch drag and pinch zoom through the headless driver, the tween
// controller and text spacing.
#include <gtest/gtest.h>

#include <cmath>

#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/widgets/TextSpacing.h"
#include "ui/widgets/TouchDrag.h"
#include "ui/widgets/TouchScale.h"
#include "ui/widgets/TweenController.h"
#include "ui/widgets/UICLineRenderer.h"
#include "ui/widgets/UILineRendderUseImage.h"
#include "ui/widgets/UISpline.h"

namespace {

using engine::Node;
using engine::Vec2;

class LineTest : public hmtest::EngineTest {
protected:
    UICLineRenderer* Renderer(float scaleX = 1) {
        Node* n = Node::CreateUI("lines");
        n->transform()->SetLocalScale({scaleX, 1, 1});
        return n->AddComponent<UICLineRenderer>();
    }
    static UIConnectLine Line(std::vector<Vec2> pts) {
        UIConnectLine l;
        l.SetPoints(pts);
        return l;
    }
};

TEST_F(LineTest, SegmentsJointsAndCapsMakeTheirQuads) {
    UICLineRenderer* r = Renderer();
    struct Case {
        std::vector<Vec2> pts;
        CapTypeEnum start, end;
        int vertices;
    } cases[] = {
        {{{0, 0}, {10, 0}}, CapTypeEnum::Square, CapTypeEnum::Triangle, 12},  // segment, two caps, no joint
        {{{0, 0}}, CapTypeEnum::Square, CapTypeEnum::Square, 0},              // one point: nothing
        {{{0, 0}, {10, 0}, {20, 0}}, CapTypeEnum::none, CapTypeEnum::Circle, 4 * 3 + 44},
    };
    for (const auto& c : cases) {
        UIConnectLine l = Line(c.pts);
        l.SetCap(CapIDEnum::Start, c.start);
        l.SetCap(CapIDEnum::End, c.end);
        r->UILines() = {l};
        r->Rebuild(0);
        EXPECT_EQ(static_cast<int>(r->vertices().size()), c.vertices) << c.pts.size();
    }
    // Collinear segments: the joint quad (after the second segment's) has no area.
    const auto& v = r->vertices();
    for (int i : {8, 9}) {
        EXPECT_NEAR(v[i].position.x, v[i == 8 ? 11 : 10].position.x, 1e-4);
        EXPECT_NEAR(v[i].position.y, v[i == 8 ? 11 : 10].position.y, 1e-4);
    }
}

TEST_F(LineTest, CapShapesSizesAndDirections) {
    // A triangle cap at the end of a line along +x points away from the line.
    UICLineRenderer* r = Renderer();
    UIConnectLine l = Line({{0, 0}, {10, 0}});
    l.SetCap(CapIDEnum::End, CapTypeEnum::Triangle, 5);
    r->UILines() = {l};
    r->Rebuild(0);
    EXPECT_NEAR(r->vertices()[4].position.x, 15, 1e-4);  // the tip at c + v

    // SetCap(End, Square) without colour: an opaque white square of side 10 on the last point.
    l.SetCap(CapIDEnum::End, CapTypeEnum::Square);
    r->UILines() = {l};
    r->Rebuild(0);
    float minX = 1e9, maxX = -1e9;
    for (int i = 4; i < 8; ++i) {
        minX = std::min(minX, r->vertices()[i].position.x);
        maxX = std::max(maxX, r->vertices()[i].position.x);
        EXPECT_EQ(r->vertices()[i].color, (engine::Color32{255, 255, 255, 255}));
    }
    EXPECT_NEAR(maxX - minX, 10, 1e-4);

    // A circle cap of size 10 at a horizontal scale of 2 has radius 5 and 44 vertices.
    UICLineRenderer* scaled = Renderer(2);
    UIConnectLine c = Line({{0, 0}, {10, 0}});
    c.SetCap(CapIDEnum::End, CapTypeEnum::Circle, 10);
    scaled->UILines() = {c};
    scaled->Rebuild(0);
    ASSERT_EQ(scaled->vertices().size(), 48u);
    EXPECT_NEAR(scaled->vertices()[4 + 1].position.x, 15, 1e-4);  // R(0) = c + (5, 0)
}

TEST_F(LineTest, VertexCountStartsAgainWithEveryRebuild) {
    UICLineRenderer* r = Renderer();
    for (int line = 0; line < 6; ++line) {  // line k runs along y = 100 k
        std::vector<Vec2> pts;
        for (int i = 0; i < 3000; ++i) pts.push_back({static_cast<float>(i), 100.0f * line});
        r->UILines().push_back(Line(pts));
    }
    engine::LogCapture log;
    r->Rebuild(0);
    int first = r->VertCount();
    for (int i = 0; i < 5; ++i) r->Rebuild(0);
    EXPECT_EQ(r->VertCount(), first);
    // The same lines every time: the first three, the mesh starting with the first line.
    EXPECT_NEAR(r->vertices().front().position.y, 0, 2.5f + 1e-4);
    EXPECT_NEAR(r->vertices().back().position.y, 200, 2.5f + 1e-4);
    // 3000 points cost 4 * 2999 + 4 * 2998 vertices: the third line starts below 64,000, the fourth
    // to the sixth are skipped in every rebuild.
    EXPECT_EQ(first, 3 * (4 * 2999 + 4 * 2998));
    EXPECT_EQ(log.Count("<!> Vert limit reached. Some lines may not be drawn"), 6u * 3u);
    EXPECT_TRUE(r->IsVertLimitReached());
}

TEST_F(LineTest, MarkersAndPositionsAlongTheLine) {
    UIConnectLine l = Line({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_FLOAT_EQ(l.length, 20);
    EXPECT_EQ(l.GetPreviousPointELength(0.75f), (std::pair<int, float>{1, 10}));
    auto [pos, angle] = l.LerpLine(0.75f);
    EXPECT_NEAR(pos.x, 10, 1e-4);
    EXPECT_NEAR(pos.y, 5, 1e-4);
    // lerp markers with speed 0.5 cover the line in 2 s; four of them a quarter apart.
    UICLineRenderer* r = Renderer();
    l.lineAnimation.isActive = true;
    l.lineAnimation.pointCount = 4;
    l.lineAnimation.DrawType = CapTypeEnum::Square;
    r->UILines() = {l};
    Frames(30, 1.0 / 60);  // 0.5 s: phase 0.25
    r->Rebuild(0);
    EXPECT_NEAR(r->UILines()[0].lineAnimation.time, 0.0f, 0.02f);  // the last marker: 0.25 + 0.75 wraps
    const size_t segs = 4 * 2 + 4;
    ASSERT_EQ(r->vertices().size(), segs + 4 * 4);
    // The first marker at a quarter of the length: (5, 0).
    float cx = 0, cy = 0;
    for (size_t i = segs; i < segs + 4; ++i) {
        cx += r->vertices()[i].position.x / 4;
        cy += r->vertices()[i].position.y / 4;
    }
    EXPECT_NEAR(cx, 5, 0.3f);
    EXPECT_NEAR(cy, 0, 0.3f);
}

TEST(LineImage, PlacesTurnsAndSizesTheImage) {
    EXPECT_EQ(UILineRendderUseImage::GetBetweenPoint({0, 0}, {10, 0}).x, 5);
    Vec2 m = UILineRendderUseImage::GetBetweenPoint({2, 2}, {2, 8});
    EXPECT_EQ(m.x, 2);
    EXPECT_EQ(m.y, 5);
    EXPECT_NEAR(UILineRendderUseImage::GetAngle({0, 0}, {0, -1}), 0, 1e-4);
    EXPECT_NEAR(UILineRendderUseImage::GetAngle({0, 0}, {1, 0}), -90, 1e-4);
    engine::Loop::ResetAll();
    Node* map = Node::CreateUI("map");
    Node::CreateUI("first", map);
    Node* img = Node::CreateUI("line");
    auto* rt = UILineRendderUseImage::CreateLine({0, 0}, {30, 0}, map, img);
    ASSERT_EQ(rt, img->rectTransform());
    EXPECT_EQ(img->GetSiblingIndex(), 0);
    EXPECT_NEAR(rt->localPosition().x, 15, 1e-4);
    EXPECT_NEAR(rt->localEulerAngles().z, 90, 1e-4);
    EXPECT_EQ(rt->sizeDelta().y, 30);
    UILineRendderUseImage::UpdataLine(rt, {0, 0}, {0, 0.5f});
    EXPECT_EQ(rt->sizeDelta().x, 5);
    EXPECT_EQ(rt->sizeDelta().y, 1);
    engine::Loop::ResetAll();
}

TEST(Spline, PointCountFollowsTheBendAndTheCurveEndsOnItsControlPoints) {
    EXPECT_EQ(UISpline::CalculateNumberOfPointsInLine({0, 0}, {1, 0}, {2, 0}, {3, 0}), 5);
    EXPECT_EQ(UISpline::CalculateNumberOfPointsInLine({0, 0}, {0, 1}, {1, 1}, {1, 1}), 15);
    UISpline s;
    s.controlPoints = {Vec2{0, 0}, Vec2{0, 10}, Vec2{10, 10}, Vec2{10, 0}};
    auto pts = s.GetCurve(5);
    ASSERT_EQ(pts.size(), 6u);
    EXPECT_EQ(pts.front().x, 0);
    EXPECT_EQ(pts.back().x, 10);
    EXPECT_EQ(pts.back().y, 0);
    EXPECT_NEAR(UISpline::GetPoint({0, 0}, {0, 10}, {10, 10}, {10, 0}, 0.5f).y, 7.5f, 1e-4);
    s.SetControlPoints({0, 0}, {0, 10}, {10, 10}, {10, 0});
    EXPECT_EQ(s.points.size(), static_cast<size_t>(s.steps) + 1);
}

TEST(TextSpacingRule, CharactersMoveByTheirIndexInTheirLine) {
    auto quads = [](int chars) { return std::vector<engine::Vec3>(static_cast<size_t>(chars) * 4); };
    std::vector<engine::Vec3> v = quads(3);
    TextSpacing::Apply(2, "abc", v);
    EXPECT_EQ(v[0].x, 0);
    EXPECT_EQ(v[4].x, 2);
    EXPECT_EQ(v[9].x, 4);
    EXPECT_EQ(v[11].x, 4);  // corner 3 of c (stream corner 4)
    // a b \n c d: the line feed counts in line 0; c starts line 1 and stays, d moves by Spacing.
    v = quads(5);
    TextSpacing::Apply(1, "ab\ncd", v);
    EXPECT_EQ(v[4].x, 1);
    EXPECT_EQ(v[8].x, 2);
    EXPECT_EQ(v[12].x, 0);
    EXPECT_EQ(v[16].x, 1);
    v = quads(2);
    TextSpacing::Apply(0, "ab", v);
    EXPECT_EQ(v[4].x, 0);
}

// The map under a canvas; a drag handler on it and a zoom on the same node.
class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ListenerManager::Reset();
        canvas = engine::Canvas::Create("Canvas");
        map = Node::CreateUI("Map", canvas->node());
        map->rectTransform()->SetSizeDelta({600, 600});
        map->AddComponent<engine::Image>();
        drag = map->AddComponent<TouchDrag>();
        drag->DragTarget = map->rectTransform();
        driver->Step();
    }
    void TearDown() override {
        driver.reset();
        ListenerManager::Reset();
        engine::Log::SetEcho(true);
    }
    std::unique_ptr<engine::Driver> driver;
    engine::Canvas* canvas = nullptr;
    Node* map = nullptr;
    TouchDrag* drag = nullptr;
};

TEST_F(TouchTest, DragMovesTheMapInsideItsAreaAndReportsTheEnd) {
    Vec2 ended;
    drag->BindEndCB([&](Vec2 p) { ended = p; });
    ASSERT_TRUE(driver->Drag("#Map", 80, 40));
    engine::Vec3 p = map->transform()->localPosition();
    EXPECT_NEAR(p.x, 80, 1);
    EXPECT_NEAR(p.y, -40, 1);  // the screen's y runs down
    EXPECT_NEAR(ended.x, p.x, 1e-4);
    EXPECT_NEAR(ended.y, p.y + 30, 1e-4);

    // On a 720x1280 canvas an area (1000, -1000, -1500, 1500) at scale 1 keeps x in -640..640.
    drag->IsRestrictedRrea = true;
    drag->RestrictedRrea = {1000, -1000, -1500, 1500};
    drag->RefreshRestrictedRrea();
    DragArea a = drag->restrictedArea();
    EXPECT_EQ(a.x, 640);
    EXPECT_EQ(a.y, -640);
    EXPECT_EQ(a.z, -860);
    EXPECT_EQ(a.w, 860);
    engine::Vec3 far{5000, 0, 0};
    EXPECT_TRUE(drag->LimitInArea(far));
    EXPECT_EQ(far.x, 640);
    engine::Vec3 zero{0, 5000, 0};
    drag->LimitInArea(zero);
    EXPECT_EQ(zero.x, 0);  // an x of exactly 0 is never clamped
    EXPECT_EQ(zero.y, 860);
}

TEST_F(TouchTest, PinchZoomsInStepsAndTheFirstFrameOfAGestureDoesNotJump) {
    auto* zoom = map->AddComponent<TouchScale>();
    zoom->TouchDragCtl = drag;
    int starts = 0, ends = 0;
    ListenerManager::Add(GEventType::MapScaleStart, {{this, "s"}, [&](const EventArgs&) { ++starts; }});
    ListenerManager::Add(GEventType::MapScaleEnd, {{this, "e"}, [&](const EventArgs&) { ++ends; }});
    driver->Step();
    EXPECT_FLOAT_EQ(zoom->curScale(), 1);

    auto fingers = [&](float spread) {
        engine::Input::InjectPointerMove(0, {360 - spread, 640});
        engine::Input::InjectPointerMove(1, {360 + spread, 640});
        driver->Step();
    };
    engine::Input::InjectPointerDown(0, {300, 640});
    engine::Input::InjectPointerDown(1, {420, 640});
    driver->Step();
    fingers(100);  // each moving frame one step, whatever the distance
    fingers(140);
    fingers(180);
    EXPECT_NEAR(zoom->curScale(), 1.3f, 1e-4);
    EXPECT_FALSE(drag->enabled());
    EXPECT_EQ(starts, 1);
    for (int i = 0; i < 20; ++i) fingers(200 + 10.0f * i);
    EXPECT_FLOAT_EQ(zoom->curScale(), 2);  // stays at the maximum
    engine::Input::InjectPointerUp(0, {0, 640});
    engine::Input::InjectPointerUp(1, {720, 640});
    driver->Step(2);
    EXPECT_EQ(ends, 1);

    // A new gesture close together, the first finger moving as the second lands: that first
    // two-finger frame takes the positions and does not step against the last gesture's.
    engine::Input::InjectPointerDown(0, {350, 640});
    driver->Step();
    engine::Input::InjectPointerMove(0, {348, 640});
    engine::Input::InjectPointerDown(1, {370, 640});
    driver->Step();
    EXPECT_FLOAT_EQ(zoom->curScale(), 2);
    fingers(5);  // closer: one step down
    EXPECT_NEAR(zoom->curScale(), 1.9f, 1e-4);
    engine::Input::InjectPointerUp(0, {355, 640});
    engine::Input::InjectPointerUp(1, {365, 640});
    driver->Step(2);
    EXPECT_EQ(ends, 2);

    // Ctrl+wheel stands in for a pinch on a desktop: one step per notch frame.
    engine::RawEvent wheel;
    wheel.type = engine::RawEventType::MouseWheel;
    wheel.x = 360;
    wheel.y = 640;
    wheel.dy = -1;
    wheel.ctrl = true;
    engine::Input::Feed(wheel);
    driver->Step();
    EXPECT_NEAR(zoom->curScale(), 1.8f, 1e-4);
}

TEST(TweenControllerOps, TweensRunTheirCallbackAndControlsReachTargets) {
    engine::Driver driver(engine::RenderBackend::None);
    Node* n = Node::CreateUI("n");
    auto* tc = n->AddComponent<TweenController>();
    EXPECT_EQ(TweenController::instance, tc);
    int done = 0;
    tc->DoLocalMove(n->transform(), {50, 0, 0}, 0.2f, [&] { ++done; });
    tc->To(0, 1, 0.1f, [&] { ++done; });
    driver.Advance(0.3);
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(n->transform()->localPosition().x, 50, 1e-3);
    tc->DoScale(n->transform(), {2, 2, 2}, 1);
    driver.Step();
    tc->Kill(n->transform(), true);
    EXPECT_FLOAT_EQ(n->transform()->localScale().x, 2);
}

}  // namespace
