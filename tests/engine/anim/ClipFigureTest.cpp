// The figures of the clip player: the motion of each family over a clip, how a clip finds its
// family, the comic's pictures in turn, the timed events of a shipped clip, and a character drawn
// from the shipped art map standing on its position and facing the way it walks.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/ClipFigure.h"
#include "engine/anim/ClipMotion.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/loop/FrameHooks.h"
#include "engine/render/ArtSprites.h"
#include "engine/render/Render.h"
#include "support/EngineFixture.h"
#include "support/RenderScene.h"

using namespace engine;

namespace {

class Figures : public hmtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets::SetRoot(HM_ASSETS_DIR);
    }
    void TearDown() override {
        Render::Reset();
        ArtSprites::Reset();
        EngineTest::TearDown();
    }
};

struct PoseCase {
    MotionKind kind;
    float at;  // fraction of the clip
    float alpha, minDy, maxDy, minTurn, maxTurn;
};

}  // namespace

TEST(ClipMotionTest, EachFamilyPosesTheFigureAtTheStartMiddleAndEnd) {
    const PoseCase cases[] = {
        // kind, at, alpha, dy range, rotation range
        {MotionKind::Idle, 0, 1, 0, 0, 0, 0},
        {MotionKind::Walk, 0, 1, 0, 0.001f, 5, 7},        // on the ground, leaning
        {MotionKind::Walk, 0.25f, 1, 0.04f, 0.06f, 3, 9},  // the top of a step
        {MotionKind::Walk, 1, 1, 0, 0.001f, 5, 7},
        {MotionKind::Sleep, 0.5f, 1, -0.3f, -0.2f, 70, 90},  // lying down
        {MotionKind::Cheer, 0.25f, 1, 0.1f, 0.13f, 0, 0},     // the top of the jump
        {MotionKind::Cheer, 1, 1, 0, 0.001f, 0, 0},
        {MotionKind::Appear, 0, 0, 0, 0, 0, 0},  // invisible at the start, whole at the end
        {MotionKind::Appear, 1, 1, 0, 0, 0, 0},
        {MotionKind::Disappear, 0, 1, 0, 0, 0, 0},
        {MotionKind::Disappear, 0.5f, 0.5f, 0, 0, 0, 0},
        {MotionKind::Disappear, 1, 0, 0, 0, 0, 0},
        {MotionKind::Spin, 0, 1, 0, 0, 0, 0},
        {MotionKind::Spin, 1, 1, 0, 0, 1440, 1440},  // whole turns, stopping square
        {MotionKind::Tap, 0.5f, 1, -0.11f, -0.09f, 0, 0},  // pressed down halfway
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(std::string(ClipMotion::Name(c.kind)) + " at " + std::to_string(c.at));
        FigurePose p = ClipMotion::At(c.kind, c.at * 2.0f, 2.0f);
        EXPECT_NEAR(p.alpha, c.alpha, 1e-4);
        EXPECT_GE(p.dy, c.minDy - 1e-4);
        EXPECT_LE(p.dy, c.maxDy + 1e-4);
        EXPECT_GE(p.rotation, c.minTurn - 1e-3);
        EXPECT_LE(p.rotation, c.maxTurn + 1e-3);
    }
    // Breathing: taller at a quarter, shorter at three quarters, and a loop ends where it began.
    EXPECT_GT(ClipMotion::At(MotionKind::Idle, 0.25f, 1).scaleY, 1.02f);
    EXPECT_LT(ClipMotion::At(MotionKind::Idle, 0.75f, 1).scaleY, 0.98f);
    for (MotionKind k : {MotionKind::Idle, MotionKind::Walk, MotionKind::Work, MotionKind::Talk, MotionKind::Cheer}) {
        FigurePose a = ClipMotion::At(k, 0, 1.3f), b = ClipMotion::At(k, 1.3f, 1.3f);
        EXPECT_NEAR(a.dy, b.dy, 1e-4) << ClipMotion::Name(k);
        EXPECT_NEAR(a.rotation, b.rotation, 1e-3) << ClipMotion::Name(k);
        EXPECT_NEAR(a.scaleY, b.scaleY, 1e-4) << ClipMotion::Name(k);
    }
    // A door opens over the first half: the door prop narrows, then stays open.
    EXPECT_GT(ClipMotion::At(MotionKind::Door, 0, 1).propScaleX, ClipMotion::At(MotionKind::Door, 0.5f, 1).propScaleX);
    EXPECT_FLOAT_EQ(ClipMotion::At(MotionKind::Door, 0.5f, 1).propScaleX, ClipMotion::At(MotionKind::Door, 1, 1).propScaleX);
    // A clip of no length shows its last pose.
    EXPECT_FLOAT_EQ(ClipMotion::At(MotionKind::Appear, 0, 0).alpha, 1);
}

TEST(ClipMotionTest, AClipFindsItsFamilyFromItsDataTheTableOrItsName) {
    ClipMotion::Reset();
    std::vector<std::string> errors;
    auto table = ClipMotion::ParseTable(
        nlohmann::json::parse(R"({"clips": {"read": "sit book", "nap": "sleep", "bad": "fly", "worse": "sit ../x"}})"), errors);
    ASSERT_EQ(errors.size(), 2u) << "an unknown family and a prop that is no plain name";
    EXPECT_NE(errors[0].find("bad"), std::string::npos);
    ClipMotion::SetTable(table);
    auto of = [](std::string name, std::string motion = "") {
        ClipAnimation a;
        a.name = std::move(name);
        a.motion = std::move(motion);
        return ClipMotion::Of(a);
    };
    EXPECT_EQ(of("Walk_L_Up").kind, MotionKind::Walk);
    EXPECT_EQ(of("Idle_L_Down").kind, MotionKind::Idle);
    EXPECT_EQ(of("Door_L_Down").kind, MotionKind::Door);
    EXPECT_EQ(of("read").kind, MotionKind::Sit);
    EXPECT_EQ(of("read").prop, "book");
    EXPECT_EQ(of("nap").prop, "") << "the family's own prop then";
    EXPECT_EQ(of("kai", "spin").kind, MotionKind::Spin) << "the clip data's motion first";
    EXPECT_EQ(of("walk", "sleep").kind, MotionKind::Sleep);
    EXPECT_EQ(of("donghua").kind, MotionKind::None);
    EXPECT_EQ(of("frames_1").kind, MotionKind::None) << "pictures in turn need their count";
    ClipMotion::Reset();
}

TEST(ClipMotionTest, AFramesClipShowsItsPicturesInTurn) {
    SkeletonData d;
    d.name = "Story";
    ClipAnimation a;
    a.name = "tell";
    a.duration = 9;
    a.motion = "frames";
    a.frames = 3;
    EXPECT_EQ(ClipFigure::At(d, &a, 0).picture, std::string(ClipFigure::kFolder) + "Story/tell_1");
    EXPECT_EQ(ClipFigure::At(d, &a, 2.99f).picture, std::string(ClipFigure::kFolder) + "Story/tell_1");
    EXPECT_EQ(ClipFigure::At(d, &a, 3.0f).picture, std::string(ClipFigure::kFolder) + "Story/tell_2");
    EXPECT_EQ(ClipFigure::At(d, &a, 9).picture, std::string(ClipFigure::kFolder) + "Story/tell_3") << "held at the end";
    EXPECT_EQ(ClipFigure::At(d, nullptr, 0).picture, std::string(ClipFigure::kFolder) + "Story");
}

TEST_F(Figures, TheComicsTimedEventsStillFireAtTheirTimes) {
    SkeletonDataPtr data;
    SkeletonData::Load("Assets/AddressableAsset/Views/OpenCartoonView/Spine/OpenCartoon_SkeletonData.asset",
                       [&](SkeletonDataPtr d) { data = std::move(d); });
    Frames(1);
    ASSERT_TRUE(data);
    const ClipAnimation* comic = data->FindAnimation("donghua");
    ASSERT_TRUE(comic);
    EXPECT_FLOAT_EQ(comic->duration, 15);
    EXPECT_EQ(comic->frames, 5);
    AnimationState state(data);
    std::vector<float> fired;
    float t = 0, completed = -1;
    std::vector<std::string> names;
    state.Event = [&](TrackEntry&, const ClipEvent& e) {
        fired.push_back(t);
        names.push_back(e.name);
    };
    state.Complete = [&](TrackEntry&) { completed = t; };
    state.SetAnimation(0, "donghua", false);
    for (int i = 0; i < 160; ++i) {
        t += 0.1f;
        state.Update(0.1f);
    }
    ASSERT_EQ(fired.size(), 5u);
    EXPECT_EQ(names, std::vector<std::string>(5, "GuideEnd"));
    const float want[] = {2.8f, 5.8f, 8.8f, 11.8f, 14.8f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(fired[i], want[i], 0.1f + 1e-4) << i;
    EXPECT_NEAR(completed, 15, 0.1f + 1e-4);
}

TEST_F(Figures, ACharacterDrawsOnItsPositionAndFacesTheWayItWalks) {
    ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, 720, 1280}));
    FrameHooks::Add(FramePhase::Render, [] { Render::Frame(); });
    hmtest::AddMainCamera();
    auto data = std::make_shared<SkeletonData>();
    data->name = "role_610011";
    data->size = {120, 200};
    data->shadow = true;
    data->animations.push_back({"Walk_L_Up", 1, true, {}});
    Node* n = Node::Create("walker");
    auto* s = n->AddComponent<SkeletonAnimation>();
    s->startingAnimation = "Walk_L_Up";
    s->SetSkeletonData(data);
    s->freeze = true;  // the pose at the clip's start: leaning into the walk
    Frames(3);         // the pictures are painted on the asset workers, then drawn
    Rect at = s->Placement(*Camera::main());
    EXPECT_FLOAT_EQ(at.Bottom(), 640);
    // The head's side of the figure (its top fifth): where its ink sits, left or right of the centre.
    auto inkSide = [&] {
        float sum = 0, count = 0;
        for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y + at.height / 5); ++y)
            for (int x = static_cast<int>(at.x) - 20; x < static_cast<int>(at.Right()) + 20; ++x) {
                Color32 c = Render::Get()->ReadPixel(x, y).value();
                if (c.r + c.g + c.b > 60) sum += static_cast<float>(x) - 360, ++count;
            }
        return count > 0 ? sum / count : 0.0f;
    };
    float left = inkSide();
    EXPECT_LT(left, -1) << "a figure facing left leans left";
    int inside = 0, outside = 0;
    for (int y = 0; y < 1280; y += 4)
        for (int x = 0; x < 720; x += 4) {
            Color32 c = Render::Get()->ReadPixel(x, y).value();
            bool ink = c.r + c.g + c.b > 60;
            bool in = x >= at.x - 30 && x <= at.Right() + 30 && y >= at.y - 10 && y <= at.Bottom() + 20;
            (in ? inside : outside) += ink;
        }
    EXPECT_GT(inside, 100) << "the figure is drawn";
    EXPECT_EQ(outside, 0) << "and nothing else";
    n->transform()->SetLocalScale({-1, 1, 1});  // walking right
    Frames(1);
    EXPECT_GT(inkSide(), 1) << "a figure facing right leans right";
    EXPECT_NEAR(inkSide(), -left, 3) << "the mirror image";
}
