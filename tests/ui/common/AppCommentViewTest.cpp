// The rating window: its page sequence, the store-review hook for a top rating, the save flag and
// the fresh start after every close.
#include "core/save/PlayerPrefsManager.h"
#include "support/UiFrameFixture.h"
#include "ui/common/AppCommentView.h"

namespace uiframe {
namespace {

using engine::Driver;

// The store-review hook is replaced by a counter, so a test reads from storeVisits whether the
// store would have been opened.
class AppCommentViewTest : public UiFrameTest {
protected:
    void SetUp() override {
        UiFrameTest::SetUp();
        ASSERT_TRUE(CfgManager::LoadFromRoot(HM_ASSETS_DIR));
        // The hook is static and the lambda captures this fixture, so TearDown has to clear it; a
        // later call would otherwise reach a destroyed object.
        AppCommentView::goComment = [this] { ++storeVisits; };
    }
    void TearDown() override {
        AppCommentView::goComment = nullptr;
        UiFrameTest::TearDown();
    }
    static AppCommentView* View() {
        return dynamic_cast<AppCommentView*>(ViewManager::GetView(ViewType::AppCommentView));
    }
    // Which of the four pages shows.
    static std::string Page() {
        // Joins the name of each shown page with "+", so two pages left on together give
        // "tipsNode+askNode" and fail the comparison; no page gives an empty string.
        std::string shown;
        for (const char* p : {"tipsNode", "askNode", "suggestNode", "thankNode"}) {
            if (Driver::Shown(std::string("#") + p)) shown += (shown.empty() ? "" : "+") + std::string(p);
        }
        return shown;
    }
    // A failed ASSERT_TRUE here returns from this helper only, so the calling test carries on with
    // its next line.
    void TapAndStep(const std::string& target) {
        ASSERT_TRUE(driver->Tap(target)) << target;
        driver->Step();
    }
    int storeVisits = 0;
};

TEST_F(AppCommentViewTest, ALowRatingLeadsThroughQuestionSuggestionAndThanks) {
    Open(ViewType::AppCommentView, {std::string("ignored"), 5});
    EXPECT_EQ(Page(), "tipsNode");
    EXPECT_FLOAT_EQ(View()->node()->transform()->localScale().x, 1) << "no open animation";
    // Opening alone must not count as having rated; the flag turns true only after a star is
    // tapped.
    EXPECT_FALSE(PlayerPrefsManager::userData.isAppComment);
    TapAndStep("#Star4");
    EXPECT_EQ(Page(), "askNode");
    EXPECT_TRUE(PlayerPrefsManager::userData.isAppComment);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    TapAndStep("#btnYes");
    EXPECT_EQ(Page(), "suggestNode");
    TapAndStep("#btnSend");
    EXPECT_EQ(Page(), "thankNode");
    TapAndStep("#btnOkay");
    // GetView no longer finds the window, which is stronger than hidden: the next open cannot
    // inherit the page left showing.
    EXPECT_EQ(View(), nullptr) << "closed with clean-up";
    EXPECT_EQ(storeVisits, 0);
    EXPECT_TRUE(PlayerPrefsManager::userData.isAppComment);
}

TEST_F(AppCommentViewTest, FiveStarsCloseAndOpenTheStoreReview) {
    Open(ViewType::AppCommentView);
    TapAndStep("#Star5");
    EXPECT_EQ(storeVisits, 1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(PlayerPrefsManager::userData.isAppComment);
}

// Every closing button, from its page; the next open starts again on the star page.
TEST_F(AppCommentViewTest, EveryCloseButtonCleansUpAndTheNextOpenShowsTheStars) {
    struct Case {
        std::vector<std::string> taps;
    };
    // Each list is one route from the star page, and its last tap is the closing button under
    // test.
    const Case cases[] = {{{"#btnClose"}},
                          {{"#Star1", "#btnNotNow"}},
                          {{"#Star2", "#btnYes", "#btnCancel"}},
                          {{"#Star3", "#btnYes", "#btnSend", "#btnClose"}}};
    for (const Case& c : cases) {
        Open(ViewType::AppCommentView);
        EXPECT_EQ(Page(), "tipsNode");
        for (const std::string& t : c.taps) TapAndStep(t);
        EXPECT_EQ(View(), nullptr) << c.taps.back();
        driver->Step();
    }
}

}  // namespace
}  // namespace uiframe
