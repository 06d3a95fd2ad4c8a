// A held window: its texts rendered over frames before it shows (windowed game) or on the frame
// the hold starts (headless), and neither drawn nor tapped meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextWarmUp.h"

using namespace engine;

namespace {

class TextWarmUpTest : public uitest::UiTest {
protected:
    // A window of `texts` long texts and a button over the whole of it.
    Node* Window(int texts, int* clicks) {
        Node* root = Rect("Window", 0, 0, 720, 1280);
        root->AddComponent<Image>();
        root->AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
        for (int i = 0; i < texts; ++i) {
            Node* n = Rect("Text" + std::to_string(i), 10, 10.0f + i * 30, 700, 30, root);
            n->AddComponent<Text>()->SetText("第" + std::to_string(i) + "行：房间里的六位室友正在准备晚饭和打扫卫生");
        }
        return root;
    }
};

TEST_F(TextWarmUpTest, WindowedHoldSpreadsTheTextsAndBlocksTapsUntilShown) {
    Assets::SetWaitForLoads(false);
    int clicks = 0;
    Node* root = Window(40, &clicks);
    TextWarmUp::Hold(root);
    size_t before = TextCache::Renders();
    int frames = 0;
    while (TextWarmUp::Holds(root) && frames < TextWarmUp::kMaxFrames) {
        Tap(360, 640);  // one frame
        ++frames;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(frames, 1);  // a few milliseconds of rendering a frame
    EXPECT_GE(TextCache::Renders() - before, 40u);
    EXPECT_FALSE(TextWarmUp::Holds(root));
    Tap(360, 640);
    EXPECT_EQ(clicks, 1);
    Assets::SetWaitForLoads(true);
}

TEST_F(TextWarmUpTest, HeadlessHoldEndsOnItsFrameAndAClosedWindowIsLetGo) {
    int clicks = 0;
    Node* root = Window(40, &clicks);
    TextWarmUp::Hold(root);
    Frames(1);
    EXPECT_FALSE(TextWarmUp::Holds(root));
    size_t rendered = TextCache::Renders();
    Frames(1);
    EXPECT_EQ(TextCache::Renders(), rendered);  // drawn from the cache

    Assets::SetWaitForLoads(false);
    Node* other = Window(40, &clicks);
    TextWarmUp::Hold(other);
    other->SetActive(false);
    Frames(1);
    EXPECT_EQ(TextWarmUp::HeldCount(), 0u);
    Assets::SetWaitForLoads(true);
}

}  // namespace
