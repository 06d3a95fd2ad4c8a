/*
 * Checks how the view manager loads, orders, hides and destroys windows on seven layers, and how
 * the shared mask follows them. An open request loads a layout, wakes its view class and then
 * hands over the payload; requests made while it loads wait and are replayed. A close either keeps
 * the view cached for the next open or destroys it. Moving the mask after a close is left to a
 * later sort, so the tests step a frame after CloseView before they look at the mask. Journal
 * entries from the probes show the order of the open and top notifications.
 */
#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/UiFrameFixture.h"

namespace uiframe {
namespace {

using VT = ViewType;

TEST(ViewTypeNames, AllSeventyFourValuesRoundTripAndNameTheirAddress) {
    int named = 0;
    for (int i = 0; i < kViewTypeCount; ++i) {
        auto t = static_cast<VT>(i);
        std::string_view name = ViewTypeName(t);
        ASSERT_FALSE(name.empty()) << i;
        VT back{};
        ASSERT_TRUE(ViewTypeFromName(name, back));
        EXPECT_EQ(back, t);
        ++named;
    }
    // The fixed count and the two fixed values below pin the enum's numbering: a value inserted in
    // the middle shifts those after it and fails here, even though names still round-trip.
    EXPECT_EQ(named, 74);
    EXPECT_EQ(ViewTypeName(VT::CommonExplainView), "CommonExplainView");
    EXPECT_EQ(static_cast<int>(VT::DecorateChangView), 57);
    EXPECT_EQ(static_cast<int>(VT::AppCommentView), 73);
    EXPECT_EQ(EnumHelper::ToEnum<VT>("MiniGame10View"), VT::MiniGame10View);
    // Values run from 0 to 73, so 74 is the first one outside and yields an empty name.
    EXPECT_EQ(ViewTypeName(static_cast<VT>(74)), "");
    // The address is built from the type's name, which appears in it both as folder and as file,
    // so renaming a value also moves the layout it loads.
    EXPECT_EQ(ViewManager::GetPrefabPathByGViewType(VT::CommonTipsView),
              "Assets/AddressableAsset/Views/CommonTipsView/Prefab/CommonTipsView.prefab");
}

TEST_F(UiFrameTest, MainCanvasHoldsTheSevenLayerRootsInDrawOrder) {
    for (int i = 0; i < kViewLayerCount; ++i) {
        engine::Node* l = Layer(static_cast<ViewLayer>(i));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->parent(), canvas);
        // The sibling index must equal the enum value, since siblings are drawn in index order and
        // a later layer has to cover an earlier one.
        EXPECT_EQ(l->GetSiblingIndex(), i);
    }
    EXPECT_EQ(Layer(static_cast<ViewLayer>(7)), nullptr);
    // The mask shares its parent with the popups, which is what lets it be moved between them by
    // sibling index.
    EXPECT_EQ(Mask()->parent(), Layer(ViewLayer::Window));
    EXPECT_FALSE(Mask()->activeSelf());
    EXPECT_EQ(ViewManager::GetCanvasSize().x, 720);
    EXPECT_EQ(ViewManager::GetCanvasSize().y, 1280);
}

TEST_F(UiFrameTest, EveryRegisteredLayoutHasTheChildrenItsClassBinds) {
    // With an empty registry the loop below would check nothing and still pass.
    ASSERT_FALSE(ViewLayouts::All().empty());
    for (const auto& [type, build] : ViewLayouts::All()) {
        std::string address = ViewManager::GetPrefabPathByGViewType(type);
        ASSERT_TRUE(engine::Assets::HasTemplate(address)) << address;
        engine::Node* root = engine::Assets::BuildTemplate(address);
        ASSERT_NE(root, nullptr) << address;
        EXPECT_EQ(root->name(), ViewTypeName(type));
        auto* view = root->GetComponent<BaseView>();
        ASSERT_NE(view, nullptr) << address;
        root->SetParent(Layer(view->viewLayer), false);  // wakes: the class binds its children
        // The message is evaluated only when the check fails, so indexing element 0 never meets an
        // empty list.
        EXPECT_TRUE(view->missingBindings().empty())
            << ViewTypeName(type) << " lacks " << view->missingBindings()[0];
        EXPECT_EQ(view->viewLayer, ViewLayer::Window) << ViewTypeName(type);
        EXPECT_TRUE(view->isMask) << ViewTypeName(type);
    }
}

TEST_F(UiFrameTest, SequenceNumbersAndSiblingOrderFollowOpensReopensAndCloses) {
    AddProbe(VT::TaskView);
    AddProbe(VT::GiftView);
    Open(VT::TaskView, {1});
    // The number grows by 3 with each open in this test: 4, 7, then 10 for the re-open. A view
    // opened again takes a fresh number instead of keeping its old one, which is how it comes to
    // the front.
    EXPECT_EQ(Probe(VT::TaskView)->viewSiblingIndex, 4);
    Open(VT::GiftView);
    EXPECT_EQ(Probe(VT::GiftView)->viewSiblingIndex, 7);
    EXPECT_GT(Index(VT::GiftView), Index(VT::TaskView));

    Open(VT::TaskView, {2});  // a re-open gets the payload and moves to the front
    ProbeView* task = Probe(VT::TaskView);
    EXPECT_EQ(task->viewSiblingIndex, 10);
    EXPECT_EQ(task->openCount, 2);
    ASSERT_EQ(task->opens.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(task->opens[1][0]), 2);
    EXPECT_GT(Index(VT::TaskView), Index(VT::GiftView));
    EXPECT_TRUE(task->IsTopView());
    EXPECT_FALSE(Probe(VT::GiftView)->IsTopView());

    // The second argument is the clean-up flag. With false the view is hidden but stays in the
    // cache, so GetView still finds it; with true, as for GiftView below, it is gone.
    ViewManager::CloseView(VT::TaskView, false, true);
    driver->Step();
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::GiftView));
    // This asks which open window is highest. The isTop mark is a separate matter and can stay on
    // a hidden view, as TopMarksFollowOpensClosesAndCloseAllWindows shows.
    EXPECT_TRUE(Probe(VT::GiftView)->IsTopView());
    EXPECT_NE(Probe(VT::TaskView), nullptr);  // kept for the next open

    ViewManager::CloseView(VT::GiftView, true, true);  // clean-up drops it from the cache
    driver->Step();
    EXPECT_EQ(ViewManager::GetView(VT::GiftView), nullptr);
    EXPECT_FALSE(ViewManager::HasOpenWindows());
    ViewManager::CloseView(VT::GiftView, true, true);  // not cached: nothing
}

TEST_F(UiFrameTest, MaskLiesUnderTheHighestActiveMaskedPopup) {
    AddProbe(VT::TaskView, {.isMask = true});
    AddProbe(VT::GiftView);
    AddProbe(VT::RoleView, {.isMask = true});
    Open(VT::TaskView);
    Open(VT::GiftView);
    EXPECT_TRUE(Mask()->activeSelf());
    // The order is now mask, TaskView, GiftView. GiftView opened last but has no mask of its own,
    // so it does not pull the mask up.
    EXPECT_EQ(Mask()->GetSiblingIndex() + 1, Index(VT::TaskView));  // A over the mask, B over A
    EXPECT_GT(Index(VT::GiftView), Index(VT::TaskView));

    Open(VT::RoleView);
    // The order becomes TaskView, GiftView, mask, RoleView: the one mask now dims the earlier
    // popups as well, whether masked or not.
    EXPECT_EQ(Mask()->GetSiblingIndex() + 1, Index(VT::RoleView));
    EXPECT_LT(Index(VT::GiftView), Mask()->GetSiblingIndex());

    ViewManager::CloseView(VT::RoleView, false, true);
    driver->Step();
    // With RoleView hidden the mask drops back below TaskView, the highest masked popup still
    // active.
    EXPECT_EQ(Mask()->GetSiblingIndex() + 1, Index(VT::TaskView));

    ViewManager::CloseView(VT::TaskView, false, true);
    driver->Step();
    EXPECT_FALSE(Mask()->activeSelf());
}

TEST_F(UiFrameTest, TopMarksFollowOpensClosesAndCloseAllWindows) {
    AddProbe(VT::TaskView);
    AddProbe(VT::GiftView);
    AddProbe(VT::RoleView);
    AddProbe(VT::MainFuncView, {.layer = ViewLayer::Content});
    Open(VT::MainFuncView);
    Open(VT::TaskView);
    Open(VT::GiftView);
    // On a change of top the new view gets its OnOpen first, then the old top its OffTop, then the
    // new one its OnTop. MainFuncView gets no OffTop when TaskView opens because the two are on
    // different layers.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"MainFuncView:OnOpen", "MainFuncView:OnTop",
                                                   "TaskView:OnOpen", "TaskView:OnTop", "GiftView:OnOpen",
                                                   "TaskView:OffTop", "GiftView:OnTop"}));
    // Cleared between phases so that each comparison covers just the notifications of its own
    // phase.
    Journal().clear();

    // The hidden top keeps the mark: the layer has no top view until another open.
    ViewManager::CloseView(VT::GiftView, false, true);
    driver->Step();
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(Probe(VT::GiftView)->isTop);

    Open(VT::GiftView);
    ViewManager::CloseAllWindows();
    EXPECT_FALSE(ViewManager::HasOpenWindows());
    EXPECT_FALSE(Mask()->activeSelf());
    EXPECT_TRUE(Probe(VT::MainFuncView)->node()->activeSelf());  // other layers stay
    driver->Step();
    // The re-open brings no OnTop either: GiftView kept its mark while hidden, so for the marks
    // the top has not changed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"GiftView:OnOpen"}));  // no OffTop from CloseAllWindows
    Journal().clear();

    Open(VT::RoleView);  // the next sort settles the old top, hidden as it is
    EXPECT_EQ(Journal(), (std::vector<std::string>{"RoleView:OnOpen", "GiftView:OffTop", "RoleView:OnTop"}));
    EXPECT_TRUE(Probe(VT::MainFuncView)->isTop);  // each layer has its own top
}

TEST_F(UiFrameTest, ContentViewsHideAndReturn) {
    AddProbe(VT::MainFuncView, {.layer = ViewLayer::Content});
    AddProbe(VT::MainView, {.layer = ViewLayer::Content});
    AddProbe(VT::LoadingView, {.layer = ViewLayer::Content, .canHide = false});
    Open(VT::MainFuncView);
    Open(VT::MainView);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::MainFuncView));
    // Opening a content view hides the one before it and remembers its type, which is where
    // ReturnPreContentView gets its target.
    EXPECT_EQ(ViewManager::preCententViewType(), VT::MainFuncView);
    EXPECT_EQ(ViewManager::curCententView(), Probe(VT::MainView));

    ViewManager::ReturnPreContentView();
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::MainFuncView));
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::MainView));
    // Going back swaps the two: the view just left becomes the previous one.
    EXPECT_EQ(ViewManager::preCententViewType(), VT::MainView);

    // A content view that cannot hide gets its payload once and keeps the one it replaces shown.
    Open(VT::LoadingView, {1});
    Open(VT::MainView);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::LoadingView));
    Open(VT::LoadingView, {2});
    // openCount rises with each request, while opens grows only when a payload is delivered. The
    // second request finds the view still shown and adds to the count alone, unlike a popup's
    // re-open, which delivers again.
    EXPECT_EQ(Probe(VT::LoadingView)->opens.size(), 1u);
    EXPECT_EQ(Probe(VT::LoadingView)->openCount, 2);
}

TEST_F(UiFrameTest, MaskTapClosesOnlyATopViewThatAllowsIt) {
    AddProbe(VT::TaskView, {.isMask = true});
    AddProbe(VT::GiftView, {.touchMaskClose = false});
    Open(VT::TaskView);
    // The popup's own root lets taps through to the mask beneath.
    EXPECT_FALSE(Probe(VT::TaskView)->node()->GetComponent<engine::Image>()->raycastTarget());
    Open(VT::GiftView);
    engine::EventSystem::SendClick(Mask());
    driver->Step();
    // The top window alone decides. GiftView refuses the tap, and TaskView below it stays open
    // too, although it would allow the close if it were on top.
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::GiftView));

    ViewManager::CloseView(VT::GiftView, false, true);
    driver->Step();
    // With GiftView hidden, TaskView is the top window, and the same tap on the mask now closes
    // it.
    ASSERT_TRUE(driver->Tap("#windowsMask"));
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::TaskView));
    EXPECT_FALSE(Mask()->activeSelf());
}

// Counts calls of Close(bool) without passing them on to the base, so the window stays open. The
// using-declaration is needed because declaring a Close here hides the inherited overloads, such
// as the one that takes a callback.
class KeepOpenView : public ProbeView {
public:
    using BaseView::Close;
    int closes = 0;
    void Close(bool) override { ++closes; }
};

TEST_F(UiFrameTest, MaskTapRunsAWindowsOwnClose) {
    // The layout is built by hand, since the root has to carry a KeepOpenView and not the plain
    // probe.
    ViewLayouts::Add(VT::TaskView, [](engine::Node& root) {
        root.AddComponent<engine::RectTransform>()->StretchToParent();
        root.AddComponent<KeepOpenView>()->isMask = true;
    });
    Open(VT::TaskView);
    engine::EventSystem::SendClick(Mask());
    driver->Step();
    auto* v = dynamic_cast<KeepOpenView*>(ViewManager::GetView(VT::TaskView));
    ASSERT_NE(v, nullptr);
    // The count shows that a mask tap goes through the virtual Close(bool). A tap that hid the
    // window directly would leave closes at 0 and skip whatever a window does in its own override.
    EXPECT_EQ(v->closes, 1);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::TaskView));
}

TEST_F(UiFrameTest, OpensWhileTheLayoutLoadsAreReplayedInOrder) {
    AddProbe(VT::TaskView);
    // OpenView is called directly with no frame in between, so the second request arrives while
    // the first one's layout is still loading.
    ViewManager::OpenView(VT::TaskView, {1});
    ViewManager::OpenView(VT::TaskView, {2});
    EXPECT_TRUE(ViewManager::IsLoading(VT::TaskView));
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::TaskView));
    driver->Step();
    ProbeView* v = Probe(VT::TaskView);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->opens.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(v->opens[0][0]), 1);
    EXPECT_EQ(std::any_cast<int>(v->opens[1][0]), 2);
    // Replayed opens take numbers like ordinary ones: 4 for the first payload and 7 for the
    // second.
    EXPECT_EQ(v->viewSiblingIndex, 7);
    // A second load for the same type would leave a third child here.
    EXPECT_EQ(Layer(ViewLayer::Window)->childCount(), 2);  // the mask and one window
}

TEST_F(UiFrameTest, MissingLayoutsAndLayoutsWithoutAWindowClassAreReported) {
    ViewManager::OpenView(VT::PartyView, {});
    driver->Step();
    EXPECT_TRUE(driver->log().Contains("界面预设不存在"));
    EXPECT_EQ(ViewManager::GetView(VT::PartyView), nullptr);

    ViewLayouts::Add(VT::SignView, [](engine::Node& root) { root.AddComponent<engine::RectTransform>(); });
    ViewManager::OpenView(VT::SignView, {});
    driver->Step(2);
    EXPECT_TRUE(driver->log().Contains("界面未挂载BaseView脚本"));
    EXPECT_EQ(ViewManager::GetView(VT::SignView), nullptr);
    // The root was built before the absence of a view class was noticed, so it has to be removed
    // again and not linger unmanaged in the scene.
    EXPECT_EQ(engine::Driver::Find("#SignView"), nullptr);
}

TEST_F(UiFrameTest, WorkPageCountsAsOnTopOnlyWithNoActiveChildOfTheWindowLayer) {
    AddProbe(VT::MainFuncView, {.layer = ViewLayer::Content});
    AddProbe(VT::TaskView);
    bool workPage = true;
    // The hook reads the local by reference, so the test can switch the page later without
    // installing a new hook.
    UIHooks::workPageActive = [&workPage] { return workPage; };
    // The hook already answers true, but without an open MainFuncView that is not enough.
    EXPECT_FALSE(ViewManager::IsWorkViewOnTop());  // no pager yet
    Open(VT::MainFuncView);
    EXPECT_TRUE(ViewManager::IsWorkViewOnTop());
    Open(VT::TaskView);
    EXPECT_FALSE(ViewManager::IsWorkViewOnTop());
    EXPECT_EQ(ViewManager::GetViewListByViewLayer(ViewLayer::Window, true).size(), 1u);
    ViewManager::CloseView(VT::TaskView, false, true);
    driver->Step();
    EXPECT_TRUE(ViewManager::IsWorkViewOnTop());
    EXPECT_TRUE(ViewManager::GetViewListByViewLayer(ViewLayer::Window, true).empty());
    // The last argument limits the list to active views. With false the closed but cached TaskView
    // still counts.
    EXPECT_EQ(ViewManager::GetViewListByViewLayer(ViewLayer::Window, false).size(), 1u);
    workPage = false;
    EXPECT_FALSE(ViewManager::IsWorkViewOnTop());
}

TEST_F(UiFrameTest, WorkPageIsNotOnTopWhileTheMaskStillShows) {
    AddProbe(VT::MainFuncView, {.layer = ViewLayer::Content});
    AddProbe(VT::TaskView, {.isMask = true});
    UIHooks::workPageActive = [] { return true; };
    Open(VT::MainFuncView);
    Open(VT::TaskView);
    ViewManager::CloseView(VT::TaskView, false, true);  // the sort that hides the mask has not run
    ASSERT_TRUE(Mask()->activeSelf());
    // The mask is not a window, so no window is open, yet it is an active child of the Window
    // layer and still covers the work page. The two answers differ until the next sort.
    EXPECT_FALSE(ViewManager::HasOpenWindows());
    EXPECT_FALSE(ViewManager::IsWorkViewOnTop());
    driver->Step();
    EXPECT_FALSE(Mask()->activeSelf());
    EXPECT_TRUE(ViewManager::IsWorkViewOnTop());
}

TEST_F(UiFrameTest, CanvasMatchesHeightFromTheDesignRatioAndDebugHidesTheBlackMasks) {
    struct Case {
        int w, h;
        float match;
        bool debug;
    } cases[] = {{1080, 1920, 1, false}, {1080, 2400, 0, true}, {1536, 2048, 1, false}};
    // The design ratio is 720 / 1280 = 0.5625. 1080 / 1920 equals it and 1536 / 2048 = 0.75 is
    // wider, and both match by height; 1080 / 2400 = 0.45 is narrower and matches by width.
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        GameConfig::instance.Debug = c.debug;
        // Created detached so that the mask list, the screen size and the debug flag are in place
        // before SetParent wakes the components; a manager woken earlier would find no black masks
        // to hide.
        engine::Node* n = engine::Node::CreateDetached("OtherCanvas");
        n->AddComponent<engine::RectTransform>();
        auto* canvas = n->AddComponent<engine::Canvas>();
        auto* vm = n->AddComponent<ViewManager>();
        engine::Node* black = UILayout::Stretch("black", n);
        vm->blackMaskLsit = {black};
        n->SetParent(nullptr);
        canvas->Refresh();
        EXPECT_FLOAT_EQ(canvas->match(), c.match) << c.w << "x" << c.h;
        EXPECT_EQ(black->activeSelf(), !c.debug);
        // Destroyed at once, so the next case does not run beside this canvas and its second
        // ViewManager.
        engine::Node::DestroyImmediate(n);
    }
}

}  // namespace
}  // namespace uiframe
