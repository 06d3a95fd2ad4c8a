// The random-event bubble over a character: its pop and its tap gates.
#include "NpcFxFixture.h"
#include "characters/NpcBubble.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "house/CameraControl.h"
#include "house/HouseLabel.h"
#include "house/HouseTap.h"

namespace characters {
namespace {

// Drives the bubble directly. SetUp hangs it on the character node while that node is still
// outside the scene, then places the node and runs a frame so the bubble is awake, and only then
// binds a callback that counts taps. The tests read Scale for the pop and taps for the gates.
class BubbleTest : public NpcFxTest {
protected:
    void SetUp() override {
        NpcFxTest::SetUp();
        StartAll();
        bubble = NpcBubble::Attach(npc);
        Place();
        driver->Step();
        bubble->BindClickCB([this] { ++taps; });
    }
    float Scale() const { return bubble->Img->localScale().x; }

    NpcBubble* bubble = nullptr;
    int taps = 0;
};

TEST_F(BubbleTest, ItPopsWithAnOvershootAndShowsTheHeadOnlyAtTheEnd) {
    EXPECT_EQ(NpcBubble::Attach(npc), bubble) << "one bubble a character";
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_FALSE(bubble->Collider->enabled());
    bubble->SetHead(6);
    bubble->Show(NpcBubbleState::WaitStart);
    EXPECT_TRUE(bubble->IsShow());
    EXPECT_TRUE(bubble->Collider->enabled());
    // Show starts the pop from zero size, and no frame has run yet.
    EXPECT_FLOAT_EQ(Scale(), 0);
    struct Mark {
        double at;
        float scale;
        bool head;
    };
    // Frames of 1/60 s: the pop's legs end at 0.3, 0.4 and 0.5 s.
    const Mark marks[] = {{0.3, 1.1f, false}, {0.1, 0.9f, false}, {0.1, 1.0f, true}};
    // Each `at` is added to the ones before, so the checks fall at 0.3, 0.4 and 0.5 s. The
    // tolerance of 0.04 keeps the three scales apart: 1.0 accepts up to 1.04, while 1.1 starts at
    // 1.06.
    for (const Mark& m : marks) {
        driver->Advance(m.at);
        EXPECT_NEAR(Scale(), m.scale, 0.04f) << "after " << m.at;
        EXPECT_EQ(bubble->HeadObj->activeSelf(), m.head);
    }
    EXPECT_EQ(bubble->HeadName->text, CfgManager::GetRoleName(6));

    // Hidden halfway through a pop: the head never comes back by itself.
    bubble->Show(NpcBubbleState::WaitStart);
    // 0.2 s lies inside the first leg. The 0.6 s after Hide runs past the 0.5 s at which the head
    // would have appeared.
    driver->Advance(0.2);
    bubble->Hide();
    driver->Advance(0.6);
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_FALSE(bubble->HeadObj->activeSelf());
    EXPECT_FALSE(bubble->Collider->enabled());
    EXPECT_EQ(bubble->state(), NpcBubbleState::None);
}

TEST_F(BubbleTest, ATapPlaysTheEventOnlyOutsideTheTutorialTheDragAndBuildMode) {
    engine::Node* camNode = engine::Node::Create("HouseCamera", nullptr);
    camNode->AddComponent<engine::Camera>();
    auto* cam = camNode->AddComponent<CameraControl>();
    driver->Step();
    struct Case {
        const char* what;
        bool guiding, guideWindow, buildMode, buildWindow, drag;
        int taps;
        bool toast;
    };
    // A tutorial window alone blocks nothing; guiding and the window must both be true. Only the
    // two build gates answer with a toast.
    const Case cases[] = {
        {"free", false, true, false, false, false, 1, false},
        {"the tutorial guides", true, true, false, false, false, 0, false},
        {"guiding without a tutorial window", true, false, false, false, false, 1, false},
        {"the camera is dragged", false, true, false, false, true, 0, false},
        {"build mode", false, true, true, false, false, 0, true},
        {"the build window is shown", false, true, false, true, false, 0, true},
    };
    std::string text = CfgManager::GetLanguage(NpcBubble::kBuildModeText);
    ASSERT_FALSE(text.empty());
    for (const Case& c : cases) {
        taps = 0;
        // Two rows expect the same text, so the last toast alone could be left over from an
        // earlier row. The list must also have grown.
        size_t toastsBefore = Toasts().size();
        guiding = c.guiding, guideWindow = c.guideWindow, buildMode = c.buildMode, buildWindow = c.buildWindow;
        // The zoom puts the camera in motion, and no frame runs before the click, so the gate sees
        // it moving.
        if (c.drag) cam->ZoomStep(1);
        bubble->OnClick();
        EXPECT_EQ(taps, c.taps) << c.what;
        std::vector<std::string> toasts = Toasts();
        EXPECT_EQ(toasts.size() > toastsBefore && toasts.back() == text, c.toast) << c.what;
        driver->Advance(0.2);  // the camera rests again
    }
}

TEST_F(BubbleTest, TheHouseTapReachesTheShownBubbleOnItsLayer) {
    engine::Node* camNode = engine::Node::Create("HouseCamera", nullptr);
    camNode->SetTag("MainCamera");
    auto* camera = camNode->AddComponent<engine::Camera>();
    camNode->transform()->SetPosition({0, 1, -10});
    driver->Step();
    // The point comes from the bubble's own image, and both clicks use it, so a change of layout
    // does not break the test.
    engine::Vec2 at = camera->WorldToScreenPoint(bubble->Img->position());
    EXPECT_EQ(HouseTap::Click(at), nullptr) << "a hidden bubble takes no tap";
    bubble->Show(NpcBubbleState::WaitStart);
    driver->Advance(0.6);
    EXPECT_EQ(HouseTap::Click(at), bubble);
    // The total of one also proves that the click on the hidden bubble ran no callback.
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace characters
