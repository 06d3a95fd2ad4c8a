#include "progress/EventTalkView.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "progress/EventTalkCell.h"
#include "progress/EventTalkManager.h"
#include "progress/EventTalkProxy.h"
#include "progress/GuideSeam.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kCloseEventOp = "EventTalkView::OnCloseEventTalk";
constexpr const char* kStartOp = "EventTalkView::StartTalk";
constexpr const char* kRoleIconFolder = "Assets/AddressableAsset/Views/Common/Icon/Role/";
constexpr int kRoleCount = 6;  // the characters with a name plate and a portrait
constexpr engine::Vec2 kCellSize{660, 190};

using ui::Show;

void OnClick(engine::Node* n, std::function<void()> f) {
    if (auto* b = n ? n->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(std::move(f));
}

// A bubble template: the bubble, then per character a portrait and a name plate on its outer side,
// then the line beside them.
engine::Node* BuildCell(const std::string& name, engine::Node* parent, bool left) {
    engine::Node* cell = UILayout::Rect(name, parent, {0, 0}, kCellSize);
    auto* c = cell->AddComponent<EventTalkCell>();
    c->roleCount = kRoleCount;
    engine::Node* root = UILayout::Stretch("Root", cell);
    auto* bubble = root->AddComponent<engine::Image>();
    bubble->SetColor(left ? engine::Color{1, 0.97f, 0.9f, 1} : engine::Color{0.9f, 0.96f, 1, 1});
    bubble->SetRaycastTarget(false);  // a tap on a bubble continues
    float side = left ? -1.f : 1.f;
    for (int id = 1; id <= kRoleCount; ++id) {
        const RoleCfg* role = CfgManager::GetCfg<RoleCfg>(id, false);
        engine::Image* portrait =
            UILayout::Panel("Role" + std::to_string(id), root, {side * 255, 20}, {120, 120}, UILayout::kIcon);
        portrait->SetRaycastTarget(false);
        if (role) portrait->LoadSprite(kRoleIconFolder + role->RoleIcon + ".png");
        UILayout::Label("Name" + std::to_string(id), root, {side * 255, -65}, {140, 40},
                        role ? CfgManager::GetLanguage(role->Name) : "", 24);
    }
    engine::Text* text = UILayout::Label("TalkText", root, {-side * 70, 0}, {470, 160}, "", 28,
                                         engine::TextAnchor::MiddleLeft);
    text->SetRichText(true);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return cell;
}

}  // namespace

void EventTalkView::Bind() {
    talkManage = BindComponent<EventTalkManager>("TalkManage");
    clickInfo = BindNode("ClickInfo");
    autoInfo = BindNode("AutoInfo");
    closeBt = BindNode("CloseBt");
    skipBt = BindNode("SkipBt");
    autoBt = BindNode("AutoBt");
    if (skipBt) skipHome_ = skipBt->rectTransform()->anchoredPosition();
    if (autoBt) autoHome_ = autoBt->rectTransform()->anchoredPosition();
    OnClick(BindNode("ContinueBt"), [this] { ToNextTalk(); });
    OnClick(autoBt, [this] { OnAutoPlay(); });
    OnClick(skipBt, [this] { OnSkip(); });
    OnClick(closeBt, [this] { OnClose(); });
}

void EventTalkView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    Release();
    if (data.size() < 2) engine::Log::Error("Zelvo 数据不齐!");
    eventTalkDataList = ViewArg<EventTalkList>(data, 0).value_or(EventTalkList{});
    completeCallBack = ViewActionArg(data, 1);
    closeCallback = ViewArg<TalkCloseAction>(data, 2).value_or(nullptr);
    hasOptions = ViewArg<bool>(data, 3).value_or(false);
    if (talkManage) talkManage->Recycle();
    tmpETC = nullptr;
    isLeft = isAutoPlay = endTalking = isWaitForClick = isSkip = false;
    curIndex = 0;
    completeRan_ = closeRan_ = false;
    for (engine::Node* n : {clickInfo, autoInfo, closeBt, skipBt, autoBt}) Show(n, false);
    startTimer_ = ScheduleHelper::ScheduleOnce(
        {this, kStartOp},
        [this] {
            startTimer_ = 0;
            StartTalk();
        },
        kStartDelay);
    ListenerManager::Add(GEventType::CloseEventTalk,
                         {{this, kCloseEventOp}, [this](const EventArgs& args) {
                              const bool* flag = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
                              if (!flag) engine::Log::Error("EventTalkView: CloseEventTalk without its flag");
                              OnCloseEventTalk(flag && *flag);
                          }});
}

void EventTalkView::SlideIn(engine::Node* button, float delay) {
    const std::optional<engine::Vec2>& home = button == skipBt ? skipHome_ : autoHome_;
    if (!button || !home) return;
    button->SetActive(true);
    engine::RectTransform* t = button->rectTransform();
    t->SetAnchoredPosition({home->x - kSlideDistance, home->y});
    engine::NodeTweens::AnchorPosX(t, home->x, kSlideSeconds)->SetDelay(delay);
}

void EventTalkView::StartTalk() {
    if (!GuideSeam::IsGuiding()) {
        SlideIn(skipBt, 0);
        SlideIn(autoBt, kAutoSlideDelay);
    }
    curIndex = 0;
    isWaitForClick = isSkip = endTalking = false;
    if (!eventTalkDataList.empty()) {
        ShowLine(true);
    } else {
        engine::Log::Warning("对话未有数据");
    }
    curIndex = 1;
}

void EventTalkView::ShowLine(bool playAni) {
    const EventTalkData& line = eventTalkDataList[curIndex];
    std::function<void()> done;
    if (playAni) done = [this] { EndCurTalkCallBack(); };
    EventTalkCell* cell =
        talkManage ? talkManage->AddTalk(isLeft, line.roldID, line.talkString, playAni, std::move(done))
                   : nullptr;
    if (playAni) tmpETC = cell;
}

void EventTalkView::EndCurTalkCallBack() {
    if (isSkip) return;
    tmpETC = nullptr;
    isWaitForClick = true;
    if (curIndex == eventTalkDataList.size()) {
        EndAllTalk();
    } else if (isAutoPlay) {
        ToNextTalk();
    } else {
        Show(clickInfo, true);
    }
    if (GuideSeam::ViewExists()) GuideSeam::TalkNextCB();
}

void EventTalkView::ToNextTalk() {
    if (GuideSeam::IsGuiding() && endTalking) {
        // A dialogue with options closes here with none chosen.
        RunCloseAction(!hasOptions);
        Close(true);
        return;
    }
    if (endTalking || isSkip || curIndex >= eventTalkDataList.size() || !isWaitForClick) return;
    isWaitForClick = false;
    isLeft = !isLeft;
    Show(clickInfo, false);
    ShowLine(true);
    ++curIndex;
}

void EventTalkView::OnAutoPlay() {
    if (endTalking || isSkip) return;
    isAutoPlay = !isAutoPlay;
    if (!isAutoPlay) return;
    Show(clickInfo, false);
    Show(autoInfo, true);
    if (isWaitForClick) ToNextTalk();
}

void EventTalkView::OnSkip() {
    if (isSkip || endTalking) return;
    isSkip = true;
    if (tmpETC) tmpETC->EndAnimation();
    tmpETC = nullptr;
    for (; curIndex < eventTalkDataList.size(); ++curIndex) {
        isLeft = !isLeft;
        ShowLine(false);
    }
    curIndex = eventTalkDataList.size();
    EndAllTalk();
}

void EventTalkView::OnClose() {
    EventTalkProxy::CloseTalkView(false);
}

void EventTalkView::EndAllTalk() {
    if (endTalking) return;
    endTalking = true;
    isWaitForClick = false;
    Show(clickInfo, false);
    Show(autoInfo, false);
    tmpETC = nullptr;
    if (!completeRan_) {
        completeRan_ = true;
        if (ViewAction complete = completeCallBack) complete();
    }
    if (GuideSeam::IsGuiding()) {
        Show(clickInfo, true);
    } else if (closeBt) {
        closeBt->transform()->SetLocalScale({0, 0, 0});
        closeBt->SetActive(true);
        engine::NodeTweens::Scale(closeBt->transform(), kCloseScale, kCloseGrowSeconds)
            ->SetEase(engine::Ease::OutBack);
    }
}

void EventTalkView::OnCloseEventTalk(bool isOptionClose) {
    Close(true);
    RunCloseAction(isOptionClose);
}

void EventTalkView::RunCloseAction(bool isOptionClose) {
    if (closeRan_) return;
    closeRan_ = true;
    if (TalkCloseAction action = closeCallback) action(isOptionClose);
}

void EventTalkView::Release() {
    if (startTimer_) ScheduleHelper::UnSchedule(startTimer_);
    startTimer_ = 0;
    ListenerManager::Remove(GEventType::CloseEventTalk, CallbackKey{this, kCloseEventOp});
    if (ViewManager::instance()) ViewManager::CloseView(ViewType::RandomEventsOptionsView, true);
}

void EventTalkView::OnDisable() {
    Release();
}

void EventTalkView::OnDestroy() {
    Release();
    BaseView::OnDestroy();
}

void EventTalkView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<EventTalkView>();
    view->viewLayer = ViewLayer::Window;
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();

    engine::Button* cont = UILayout::MakeButton("ContinueBt", &root, {0, 0}, {720, 1280}, UILayout::kDim);
    cont->node()->rectTransform()->StretchToParent();

    engine::Node* area = UILayout::Rect("TalkManage", &root, {0, 60}, {700, 1000});
    area->AddComponent<engine::RectMask2D>();
    auto* manager = area->AddComponent<EventTalkManager>();
    manager->talkRoot = UILayout::Stretch("TalkRoot", area);
    auto* column = manager->talkRoot->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = engine::TextAnchor::LowerCenter;  // the newest line stays in view
    column->spacing = 16;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    manager->cellTemplates = {BuildCell("LeftCell", area, true), BuildCell("RightCell", area, false)};

    UILayout::Label("ClickInfo", &root, {0, -500}, {400, 50}, "点击屏幕继续", 26,
                    engine::TextAnchor::MiddleCenter, {1, 1, 1, 1});
    UILayout::Label("AutoInfo", &root, {0, -500}, {400, 50}, "自动播放中…", 26,
                    engine::TextAnchor::MiddleCenter, {1, 1, 1, 1});
    UILayout::MakeButton("SkipBt", &root, {280, 560}, {140, 70}, UILayout::kTitleBar, "跳过");
    UILayout::MakeButton("AutoBt", &root, {120, 560}, {140, 70}, UILayout::kTitleBar, "自动");
    UILayout::MakeButton("CloseBt", &root, {0, -570}, {160, 70}, UILayout::kCancel, "关闭");
}
