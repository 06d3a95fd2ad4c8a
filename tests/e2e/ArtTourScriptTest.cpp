// A headless tour of the game's pictures: the opening comic, the house with its characters walking,
// and every replay game mid-play. Nowhere may a placeholder box (a sprite with
// no picture) or a clip name be drawn, and no figure may stand without a motion.
#include <set>
#include <sstream>
#include <string>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The state words the windows keep for their performers, besides the skeletons' own clip names.
const std::set<std::string> kStateWords{"idle", "appear", "cha", "ready", "go", "win", "fail", "Decal", "HitEff",
                                        "buzhongtx", "<none>"};

void Collect(engine::Node& n, std::set<std::string>& clips, std::vector<engine::Node*>& shown) {
    if (!n.activeInHierarchy()) return;
    for (const auto* p : {static_cast<const engine::SkeletonPlayer*>(n.GetComponent<engine::SkeletonAnimation>()),
                          static_cast<const engine::SkeletonPlayer*>(n.GetComponent<engine::SkeletonGraphic>())}) {
        if (p && p->skeletonData())
            for (const auto& a : p->skeletonData()->animations) clips.insert(a.name);
    }
    if (engine::Driver::IsShown(n)) shown.push_back(&n);
    for (int i = 0; i < n.childCount(); ++i) Collect(*n.GetChild(i), clips, shown);
}

// "pictures-only": fails on any shown placeholder sprite or text that is a clip name.
std::string PicturesOnly(engine::Driver&, const ScriptRunner::Args&, std::ostream&) {
    std::set<std::string> clips = kStateWords;
    std::vector<engine::Node*> shown;
    for (engine::Node* r : engine::Scene::Roots()) Collect(*r, clips, shown);
    std::string bad;
    for (engine::Node* n : shown) {
        auto* img = n->GetComponent<engine::Image>();
        if (img && img->sprite() && img->sprite()->placeholder()) bad += " box:" + n->name();
        auto* text = n->GetComponent<engine::Text>();
        if (text && clips.count(text->text())) bad += " clip-name:" + n->name() + "=" + text->text();
    }
    return bad.empty() ? "" : "drawn:" + bad;
}

class ArtTourScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        ScriptRunner::Register("pictures-only", &PicturesOnly);
    }
    void TearDown() override {
        ScriptRunner::Unregister("pictures-only");
        e2e::ScriptTest::TearDown();
    }
    void ExpectNoPlaceholderLines(const std::string& err) {
        EXPECT_EQ(err.find("sprite not found"), std::string::npos) << err;
        EXPECT_EQ(err.find("clip without a motion"), std::string::npos) << err;
    }
};

TEST_F(ArtTourScript, TheComicAndTheHouseDrawOnlyPictures) {
    std::string err;
    std::ostringstream s;
    s << "advance 4\ntap #StartBtnObj\nadvance 1\npictures-only\n"
      << "advance 4\npictures-only\n"  // the second panel
      << "tap #SkipBtnObj\nadvance 2\npictures-only\n"
      << "try wheel #Part_101005 -10 ctrl\nadvance 20\npictures-only\n";  // the characters walking
    ASSERT_EQ(RunScript(s.str(), Url(), err), 0) << err;
    ExpectNoPlaceholderLines(err);
}

// Each replay game (1 to 13), opened from the debug panel and played a while.
class ArtTourGames : public ArtTourScript, public ::testing::WithParamInterface<int> {};

TEST_P(ArtTourGames, AGameMidPlayDrawsOnlyPictures) {
    int n = GetParam();
    std::string button = "MiniGame" + std::to_string(n);
    std::string view = n == 1 ? "MiniGameView" : "MiniGame" + std::to_string(n - 1) + "View";
    debug = true;
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "tap #SwitchBtn\nadvance 1\ntap #" << button << "\ntap #SwitchBtn\nadvance 4\n"
      << "expect-shown #" << view << "\n"
      << "try tap #" << view << "/Mask/mask/t/Bt\nadvance 3\npictures-only\n"
      << "press #" << view << "\nadvance 0.5\nrelease #" << view << "\nadvance 2\npictures-only\n";
    ASSERT_EQ(RunScript(s.str(), Url(), err), 0) << err;
    ExpectNoPlaceholderLines(err);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ArtTourGames, ::testing::Range(1, 14));

}  // namespace
