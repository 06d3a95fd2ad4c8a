// The boot's windows on their own: every layout binds what its class needs; the debug panel's
// slides, switches and first-frame grants; the loading window's age panel and bar picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BootFlowFixture.h"
#include "boot/GMView.h"
#include "boot/LoadingView.h"
#include "boot/Main.h"
#include "boot/NetTimeErrorView.h"
#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "core/runtime/BootFeatures.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace {

// No boot runs here. The three layouts are registered by hand and opened through the view manager
// on a bare canvas, and the debug panel's grants go into a list instead of the game's models.
class BootWindows : public BootDriverTest {
protected:
    void SetUp() override {
        BootDriverTest::SetUp();
        ViewLayouts::Add(ViewType::LoadingView, &LoadingView::BuildLayout);
        ViewLayouts::Add(ViewType::NetTimeErrorView, &NetTimeErrorView::BuildLayout);
        ViewLayouts::Add(ViewType::GMView, &GMView::BuildLayout);
        MainCanvas::Create();
        driver->Step();
        // Id and count are packed into one number so that a grant compares as a pair: item 12 with
        // count 10 becomes 12010.
        BootFeatures::calls.addItem = [this](int id, int num) {
            grants.emplace_back("item", id * 1000 + num);
        };
        // Packed with a wider step than items, since values reach 1000: type 1 with value 1000
        // becomes 11000, and type 19 with value 100 becomes 190100.
        BootFeatures::calls.addAtt = [this](int type, int value) {
            grants.emplace_back("att", type * 10000 + value);
        };
        BootFeatures::calls.unlockHouse = [this] { grants.emplace_back("house", 0); };
    }
    // The two frames let the panel start before it is looked up. The advert test ignores the
    // result, because there the panel has already closed itself.
    GMView* OpenPanel() {
        ViewManager::OpenView(ViewType::GMView);
        driver->Step(2);
        return static_cast<GMView*>(ViewManager::GetView(ViewType::GMView));
    }
    static float X(engine::Node* n) { return n->transform()->localPosition().x; }

    // Kept in call order, which the advert test relies on when it finds grants by index.
    std::vector<std::pair<std::string, int>> grants;
};

}  // namespace

TEST_F(BootWindows, EveryLayoutBindsWhatItsWindowNeeds) {
    for (ViewType type : {ViewType::LoadingView, ViewType::NetTimeErrorView, ViewType::GMView}) {
        engine::Node* root = engine::Node::CreateDetached(std::string(ViewTypeName(type)));
        ViewLayouts::All().at(type)(*root);
        auto* view = root->GetComponent<BaseView>();
        ASSERT_NE(view, nullptr);
        // The window is built on a detached node and never opened, so binding is asked for
        // directly.
        view->EnsureBound();
        // The message is built only when the check fails, so index 0 is read only when the list
        // has an entry.
        EXPECT_TRUE(view->missingBindings().empty())
            << ViewTypeName(type) << ": " << view->missingBindings()[0];
        engine::Node::DestroyImmediate(root);
    }
}

TEST_F(BootWindows, DebugPanelSlidesInAndOutByItsTabAndIgnoresTapsDuringASlide) {
    GameConfig::instance.Debug = true;
    GMView* gm = OpenPanel();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->MainNode->activeSelf());
    EXPECT_FALSE(gm->MainNode2->activeSelf());
    EXPECT_FLOAT_EQ(X(gm->MainNode), GMView::kOutX);
    EXPECT_EQ(engine::Driver::Text("#GMView/MainNode/Panel/textRoleId"), "role_id:0");

    ASSERT_TRUE(driver->Tap("#GMView/MainNode/SwitchBtn"));
    EXPECT_TRUE(gm->IsSliding());
    // If this call counted, the panel would turn back and the checks after the half second would
    // find it closed.
    gm->OnSwitchBtnClick();  // during the slide: nothing
    driver->Advance(0.5);
    EXPECT_TRUE(gm->_isOpen);
    EXPECT_FALSE(gm->IsSliding());
    EXPECT_FLOAT_EQ(X(gm->MainNode), GMView::kInX);

    PlayerPrefsManager::userData.roleId = 4711;
    // The label follows the event: the id is written to the save first, then the trigger makes the
    // panel show it.
    ListenerManager::Trigger(GEventType::ShowRoleID);
    EXPECT_EQ(engine::Driver::Text("#GMView/MainNode/Panel/textRoleId"), "role_id:4711");

    gm->OnSwitchBtnClick();
    driver->Advance(0.5);
    EXPECT_FALSE(gm->_isOpen);
    EXPECT_FLOAT_EQ(X(gm->MainNode), GMView::kOutX);
}

// With Debug off, the second node takes the place of the first, and ActiveNode() decides which one
// the switch button slides.
TEST_F(BootWindows, Debug2AloneSlidesTheReducedPanel) {
    GameConfig::instance.Debug2 = true;
    GMView* gm = OpenPanel();
    EXPECT_FALSE(gm->MainNode->activeSelf());
    EXPECT_TRUE(gm->MainNode2->activeSelf());
    EXPECT_EQ(gm->ActiveNode(), gm->MainNode2);
    gm->OnSwitchBtnClick();
    driver->Advance(0.5);
    EXPECT_FLOAT_EQ(X(gm->MainNode2), GMView::kInX);
    EXPECT_FLOAT_EQ(X(gm->MainNode), 0.f);  // never moved

    gm->OnUnlockHouse();  // Debug2 also adds work ability
    EXPECT_EQ(grants, (std::vector<std::pair<std::string, int>>{{"house", 0}, {"att", 1 * 10000 + 1000}}));
}

// The first pass has no money and counts as a fresh save; the second has 5 and must get nothing.
// The panel closes itself in both.
TEST_F(BootWindows, AdvertSwitchGrantsAFreshSaveEverythingOnceThenHidesThePanel) {
    // The tables are needed because the panel grants one entry for each item row.
    ASSERT_TRUE(CfgManager::LoadFromRoot(std::filesystem::path(HM_FIXTURES_DIR) / "cfg"));
    size_t items = CfgManager::GetCfgList<ItemCfg>().size();
    ASSERT_GT(items, 0u);
    for (double money : {0.0, 5.0}) {
        grants.clear();
        // Closes the panel left from the pass before, so that opening it runs its first frames
        // again.
        ViewManager::CloseView(ViewType::GMView, true);
        driver->Step();
        GameConfig::instance.Debug = true;
        GameConfig::instance.isAdvert = true;
        PlayerPrefsManager::userData.money = money;
        PlayerPrefsManager::userData.diamond = 0;
        OpenPanel();
        EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::GMView)) << money;
        if (money > 0) {
            EXPECT_TRUE(grants.empty());
            continue;
        }
        // The list holds the item grants, then the house at index items, then two attribute grants
        // for each type, starting at items + 1.
        ASSERT_EQ(grants.size(), items + 1 + 2 * GMView::kAttTypeCount);
        EXPECT_EQ(grants[items].first, "house");
        EXPECT_EQ(grants[items + 1], (std::pair<std::string, int>{"att", 1 * 10000 + 100}));
        EXPECT_EQ(grants.back(), (std::pair<std::string, int>{"att", 19 * 10000 + 100}));
        EXPECT_DOUBLE_EQ(PlayerPrefsManager::userData.money, 999999);
        EXPECT_DOUBLE_EQ(PlayerPrefsManager::userData.diamond, 999);
    }
}

TEST_F(BootWindows, ItemByIdTakesOnlyAWholeNumber) {
    GameConfig::instance.Debug = true;
    GMView* gm = OpenPanel();
    // "12a" shows that the whole text must be a number, not just its beginning, while a minus sign
    // is accepted. The list is cleared for each case, so it ends up holding the grant of the last
    // one.
    for (auto [text, added] : std::vector<std::pair<std::string, bool>>{
             {"12", true}, {"", false}, {"12a", false}, {"x", false}, {"-3", true}}) {
        grants.clear();
        gm->ItemIdInput->SetText(text);
        gm->OnAddItemById(10);
        EXPECT_EQ(grants.size(), added ? 1u : 0u) << text;
    }
    // For "-3" with a count of 10 the packed value is -3000 + 10 = -2990.
    EXPECT_EQ(grants[0].second, -3 * 1000 + 10);
}

TEST_F(BootWindows, LoadingWindowAgePanelAndPictureReveal) {
    ViewManager::OpenView(ViewType::LoadingView);
    driver->Step(2);
    LoadingView* v = LoadingView::instance;
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(engine::Driver::Shown("#AgeTextObj"));
    ASSERT_TRUE(driver->Tap("#AgeBtn"));
    EXPECT_TRUE(engine::Driver::Shown("#AgeTextObj"));
    ASSERT_TRUE(driver->Tap("#AgeTextObj"));
    EXPECT_FALSE(engine::Driver::Shown("#AgeTextObj"));

    v->SetProgress(0.25f);
    // The rect and the texture window shrink by the same factor. At 0.25 a quarter of the full
    // width shows the left-over quarter of the picture at its true scale, so the bar uncovers the
    // picture instead of squeezing it.
    EXPECT_FLOAT_EQ(v->_rawRect->sizeDelta().x, v->_rawImgW * 0.25f);
    EXPECT_FLOAT_EQ(v->RawImg->uvRect().width, 0.25f);
    EXPECT_EQ(engine::Driver::Text("#ProgressText"), "25%");
    v->SetActive(false);
    EXPECT_FALSE(engine::Driver::Shown("#LoadingView/MainObj"));
}

TEST_F(BootWindows, VideoCountButtonAsksForASave) {
    GameConfig::instance.Debug = true;
    GMView* gm = OpenPanel();
    // Cleared first, so that a true value afterwards can only come from the button.
    PlayerPrefsManager::needSave = false;
    int before = PlayerPrefsManager::userData.secretaryData.ADCount;
    gm->OnAddADCount();
    EXPECT_EQ(PlayerPrefsManager::userData.secretaryData.ADCount, before + 5);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
}
