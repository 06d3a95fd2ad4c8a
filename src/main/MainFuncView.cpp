/*
 * Builds the pager and slides between its pages. BuildLayout creates one child of MainTF per slot
 * and keeps its window in ViewList; Start stamps the page types, shows home and subscribes to
 * ChangeMainFunc. A switch readies the target page, places it beside the current one and tweens
 * MainTF, not the pages, until the target is in view. A set _sequence marks a running slide, and
 * _curIndex moves only when that slide completes.
 */
#include "main/MainFuncView.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "main/MainHooks.h"
#include "main/MainTexts.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace {

// Half of the listener's key: Start adds and OnDestroy removes under the same pair of this and
// kChangeOp, so both must use this constant.
constexpr const char* kChangeOp = "MainFuncView::OnChangeMainFunc";

engine::RectTransform* Rt(engine::Node* n) {
    return n->rectTransform();
}

float X(engine::Node* n) {
    return Rt(n)->anchoredPosition().x;
}

void SetX(engine::Node* n, float x) {
    engine::Vec2 p = Rt(n)->anchoredPosition();
    Rt(n)->SetAnchoredPosition({x, p.y});
}

}  // namespace

int MainFuncView::SlotOf(ViewType type) {
    for (int i = 0; i < kPageCount; ++i) {
        if (kPages[static_cast<size_t>(i)] == type) return i;
    }
    return -1;
}

void MainFuncView::Awake() {
    BaseView::Awake();
    instance = this;
}

void MainFuncView::Start() {
    BaseView* home = ViewList[kHomeIndex];
    if (home) home->node()->SetAsFirstSibling();  // drawn beneath the other pages
    for (int i = 0; i < kPageCount; ++i) {
        BaseView* page = ViewList[static_cast<size_t>(i)];
        if (!page) continue;
        // OnChangeMainFunc finds its target by comparing this field, so a page without the stamp
        // could not be reached by type.
        page->viewType = kPages[static_cast<size_t>(i)];
        page->node()->SetActive(i == kHomeIndex || !page->CanHide);
    }
    if (MainTF) SetX(MainTF, 0);
    _curIndex = kHomeIndex;
    ListenerManager::Add(GEventType::ChangeMainFunc, {{this, kChangeOp}, [this](const EventArgs& args) {
                                                          if (args.empty()) return;
                                                          // The pointer form of any_cast gives null on another
                                                          // type, so a foreign payload is ignored instead of
                                                          // throwing.
                                                          if (auto* d = std::any_cast<MainFuncChangeEventData>(
                                                                  &args[0]))
                                                              OnChangeMainFunc(*d);
                                                      }});
    // Captures nothing and reads instance on each call, so it answers false once the pager is
    // gone. Index 1 is the WorkView slot of kPages.
    UIHooks::workPageActive = [] {
        BaseView* work = instance ? instance->ViewList[1] : nullptr;
        return work && work->node()->activeInHierarchy();
    };
}

void MainFuncView::OnDestroy() {
    ListenerManager::Remove(GEventType::ChangeMainFunc, CallbackKey{this, kChangeOp});
    // The completion callback captures this, so the slide must not outlive the pager.
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void MainFuncView::OnChangeMainFunc(const MainFuncChangeEventData& data) {
    if (_sequence) return;
    int target = -1;
    for (int i = 0; i < kPageCount; ++i) {
        BaseView* page = ViewList[static_cast<size_t>(i)];
        if (page && page->viewType == data.VType) {
            target = i;
            break;
        }
    }
    if (target < 0 || target == _curIndex) return;
    BaseView* page = ViewList[static_cast<size_t>(target)];
    // Activated before OnOpen or OnTop and before the slide, so the page is already visible while
    // it moves in.
    page->node()->SetActive(true);
    if (page->CanHide) {
        // OnOpen gets exactly one argument; without OpenData it is an empty any rather than an
        // empty list.
        page->OnOpen({data.OpenData ? std::any(*data.OpenData) : std::any()});
        page->openCount += 1;
    } else {
        page->OnTop();
    }
    Slide(_curIndex, target);
    ViewManager::CloseAllWindows();
}

void MainFuncView::Slide(int from, int to) {
    float d = from < to ? kPageOffset : -kPageOffset;
    BaseView* current = ViewList[static_cast<size_t>(from)];
    BaseView* target = ViewList[static_cast<size_t>(to)];
    // Puts the target one page width beside the current page, however many slots lie between. From
    // slot 2 to 3 with everything at 0, d is 720: the target goes to 720 and MainTF moves from 0
    // to -720. Back from 3 to 2, d is -720: the target goes to 720 - 720 = 0 and MainTF returns to
    // 0. If the current slot is empty, -X(MainTF) is the position now in view and stands in for
    // the page's x.
    SetX(target->node(), (current ? X(current->node()) : -X(MainTF)) + d);
    _sequence = engine::Tweens::NewSequence();
    _sequence->Append(engine::NodeTweens::AnchorPosX(Rt(MainTF), X(MainTF) - d, AniDuration));
    // The page being left is hidden or given OffTop only now, since it must stay visible during
    // the slide. Until this runs, ViewIndex still reports the old slot.
    _sequence->OnComplete([this, from, to] {
        _sequence = nullptr;
        if (BaseView* left = ViewList[static_cast<size_t>(from)]) {
            if (left->CanHide) {
                left->node()->SetActive(false);
            } else {
                left->OffTop();
            }
        }
        _curIndex = to;
    });
}

void MainFuncView::OnTop() {
    ForwardToStandingPages(true);
}

void MainFuncView::OffTop() {
    ForwardToStandingPages(false);
}

void MainFuncView::ForwardToStandingPages(bool top) {
    for (BaseView* page : ViewList) {
        // Pages with CanHide are left out because they follow OnOpen and deactivation instead of
        // OnTop and OffTop.
        if (!page || page->CanHide || !page->node()->activeSelf()) continue;
        top ? page->OnTop() : page->OffTop();
    }
}

void MainFuncView::BuildLayout(engine::Node& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* view = root.AddComponent<MainFuncView>();
    view->viewLayer = ViewLayer::Content;
    view->CanHide = false;
    view->IsWindowOpenAni = false;
    view->MainTF = UILayout::Stretch("MainTF", &root);
    const auto& builders = ViewLayouts::All();
    for (int i = 0; i < kPageCount; ++i) {
        ViewType type = kPages[static_cast<size_t>(i)];
        engine::Node* pageRoot = engine::Node::CreateUI(std::string(ViewTypeName(type)), view->MainTF);
        // The builder fills pageRoot in place, so the page's window ends up on the node already
        // parented under MainTF.
        if (auto it = builders.find(type); it != builders.end()) {
            it->second(*pageRoot);
        } else {
            EmptyPageView::Build(*pageRoot, type);
        }
        if (type == ViewType::MainView && MainHooks::instance().placeHomeWidgets)
            MainHooks::instance().placeHomeWidgets(*pageRoot);
        auto* page = pageRoot->GetComponent<BaseView>();
        if (!page) continue;  // a layout without its window class leaves the slot empty
        page->viewLayer = ViewLayer::Content;  // pages live inside the pager, never as popups
        view->ViewList[static_cast<size_t>(i)] = page;
    }
}

void EmptyPageView::Build(engine::Node& root, ViewType type) {
    root.rectTransform()->StretchToParent();
    auto* view = root.AddComponent<EmptyPageView>();
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::Image>()->SetColor({0.93f, 0.89f, 0.8f, 1});
    int slot = MainFuncView::SlotOf(type);
    // A type outside the pager has no title text, so its ViewType name is shown instead.
    std::string title = slot < 0 ? std::string(ViewTypeName(type))
                                 : CfgManager::GetLanguage(MainTexts::kPageTitle[static_cast<size_t>(slot)]);
    UILayout::Label("Title", &root, {0, 60}, {600, 90}, title, 56);
    UILayout::Label("Desc", &root, {0, -30}, {600, 60}, CfgManager::GetLanguage(MainTexts::kComingSoon), 30);
}
