/*
 * Runs the reward popup as a one-at-a-time queue around a RewardSession. AcceptOpen refuses,
 * queues or admits a payload; OnOpen then builds the session and draws either cells or text lines
 * from it. Got, a watched video and the text timer all just close the view, and the hiding that
 * follows reaches EndSession through OnDisable, which ends the session and schedules the next
 * payload. The queue and the busy flag are static, so they outlive a single view instance.
 */
#include "state/CommonRewardView.h"

#include <algorithm>

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/CommonRewardItem.h"
#include "state/OwedRewardProxy.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"
#include "state/TextRewardItem.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

namespace {

// Guide steps that count as finished as soon as this popup opens on them.
constexpr int kEndOnOpenSteps[] = {30400, 41700, 42300, 44300};
constexpr float kLineHeight = 60;
// One fixed key without an owner, so the timer can be cancelled from OnOpen and EndSession
// whichever instance started it.
const CallbackKey kAutoCloseKey{nullptr, "CommonRewardView::AutoClose"};

// The pointer form of any_cast gives null for a payload of another type instead of throwing, which
// AcceptOpen relies on to refuse it.
const RewardData* PayloadOf(const ViewData& data) {
    return data.empty() ? nullptr : std::any_cast<RewardData>(&data[0]);
}

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

bool CommonRewardView::AcceptOpen(const ViewData& data) {
    if (!PayloadOf(data)) {
        engine::Log::Error("CommonRewardView: the payload's first entry is no RewardData");
        return false;
    }
    const RewardData& d = *PayloadOf(data);
    if (d.isBusiness && d.owedKey && !OwedRewardProxy::Find(d.owedKey)) {
        engine::Log::Warning("CommonRewardView: reward " + std::to_string(d.owedKey) + " is paid already; not shown");
        // OpenNext may have brought this payload here. No popup will close for a refused one, so
        // the rest of the queue needs its own push or it would stall.
        if (!busy_ && !pending_.empty()) ScheduleHelper::ScheduleOnce(&CommonRewardView::OpenNext, 0);
        return false;
    }
    if (busy_) {
        pending_.push_back(data);
        return false;
    }
    // Claimed here, before OnOpen runs, so that another open arriving in between is queued rather
    // than replacing this one.
    busy_ = true;
    return true;
}

void CommonRewardView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    ScheduleHelper::UnSchedule(kAutoCloseKey);
    RewardData payload = *PayloadOf(data);
    // Booked before the session takes the payload, so that the session carries the key of its owed
    // entry.
    if (payload.isBusiness && !payload.owedKey) payload.owedKey = OwedRewardProxy::Book(payload);
    session_ = std::make_shared<RewardSession>(std::move(payload));
    // A weak reference lets the static OnQuit find the session without keeping it alive after the
    // view drops it.
    live_ = session_;
    const RewardData& d = session_->Data();
    if (businessObj) businessObj->SetActive(d.isBusiness);
    if (textObj) textObj->SetActive(!d.isBusiness);
    if (d.isBusiness) {
        ShowBusiness();
        StateSink::instance().VideoButtonShown(d.ad_type);
        session_->Open();
    } else {
        ShowText();
    }
    if (!StateHooks::GuideViewExists()) return;
    int step = StateHooks::GuideCurStep();
    for (int s : kEndOnOpenSteps) {
        if (step == s) StateHooks::GuideEnd(step);
    }
}

void CommonRewardView::ShowBusiness() {
    const RewardData& d = session_->Data();
    SetText(titleText, d.rewardTitle);
    SetText(descText, d.rewardDesc);
    if (timeLine) timeLine->SetActive(!d.rewardTime.empty());
    SetText(timeText, d.rewardTime);
    if (videoBtn) videoBtn->SetActive(session_->HasVideo());
    SetText(videoText, session_->VideoText());
    ClearChildren(cellContent);
    if (!cellContent) return;
    const auto& entries = session_->Entries();
    float n = static_cast<float>(entries.size());
    // The content is at least three cells wide: two entries give 3 x 165 = 495, five give 825.
    float width = std::max(n, 3.0f) * CommonRewardItem::kSize;
    cellContent->rectTransform()->SetSizeDelta({width, CommonRewardItem::kSize});
    for (size_t i = 0; i < entries.size(); ++i) {
        CommonRewardItem* cell = CommonRewardItem::Create("Cell" + std::to_string(i), cellContent);
        // Centres the row on x = 0: with two entries the cells sit at -82.5 and 82.5, with three
        // at -165, 0 and 165.
        float x = (static_cast<float>(i) - (n - 1) / 2) * CommonRewardItem::kSize;
        cell->node()->rectTransform()->SetAnchoredPosition({x, 0});
        // Favour entries are the tail of the list. With five entries of which two are favours,
        // indexes 0 to 2 are drawn by kind and 3 and 4 as attributes.
        if (i < entries.size() - session_->FavorCount()) {
            cell->RefrshTravelUI(entries[i].kind, entries[i].id, entries[i].amount);
        } else {
            cell->RefreshUI(entries[i].id, entries[i].amount, true);
        }
    }
}

void CommonRewardView::ShowText() {
    ClearChildren(lineContent);
    std::vector<RewardEntry> lines = session_->TextLines();
    for (size_t i = 0; i < lines.size() && lineContent; ++i) {
        TextRewardItem* line = TextRewardItem::Create("Line" + std::to_string(i), lineContent);
        line->node()->rectTransform()->SetAnchoredPosition({0, -kLineHeight * static_cast<float>(i)});
        line->RefreshUI(lines[i].kind, lines[i].id, lines[i].amount);
    }
    // The handle tells the timer whether the node still exists; without that check the callback
    // could use a destroyed view.
    engine::Handle<engine::Node> self(node());
    ScheduleHelper::ScheduleOnce(
        kAutoCloseKey,
        [this, self] {
            if (self) Close(true);
        },
        kTextCloseSeconds);
}

void CommonRewardView::ClearChildren(engine::Node* parent) {
    if (!parent) return;
    for (engine::Node* child : parent->children()) {
        // Hidden first, so old cells cannot show among the new ones even if destruction takes
        // effect later.
        child->SetActive(false);
        engine::Node::Destroy(child);
    }
}

void CommonRewardView::OnWindowOpenAniEnd() {
    // Moves the guide on to the video button only if step 30400 has ended, 30700 has not, and
    // 30400 is still the current step.
    bool ready = StateHooks::GuideViewExists() && StateHooks::GuideIsEnd(30400) && !StateHooks::GuideIsEnd(30700);
    if (ready && StateHooks::GuideCurStep() == 30400) StateHooks::GuideShow(30500);
}

void CommonRewardView::OnGotClick() {
    if (session_) session_->Got();
    Close(true);
}

void CommonRewardView::OnVideoClick() {
    if (!session_ || !session_->HasVideo() || session_->VideoUsed() || isClosing) return;
    // The callback shares ownership of the session, so a result that arrives late still has a
    // valid object to ask whether it has ended.
    std::shared_ptr<RewardSession> session = session_;
    engine::Handle<engine::Node> self(node());
    auto result = [this, self, session](bool watched) {
        if (!watched || session->Ended()) return;  // a failed video leaves the popup as it is
        session->VideoWatched();
        // The handle is tested before session_ is read, since the view may be gone. The comparison
        // keeps a late result from closing a popup that has moved on to another reward.
        if (self && session_ == session) Close(true);
    };
    if (StateHooks::GuideViewExists() && StateHooks::GuideCurStep() == kVideoGuideStep) {
        result(true);
        return;
    }
    const RewardData& d = session->Data();
    StateSink::instance().RequestVideo(d.ad_type, d.ad_scene_id, result);
}

void CommonRewardView::OnDisable() {
    // Also makes a repeated disable harmless, since EndSession empties session_.
    if (!session_) return;  // never shown (a layout being built)
    EndSession();
}

void CommonRewardView::EndSession() {
    ScheduleHelper::UnSchedule(kAutoCloseKey);
    // The session is detached and the busy flag cleared before End and the event run, so a
    // listener that opens a reward at once is admitted instead of being queued behind the one just
    // ended.
    std::shared_ptr<RewardSession> session = std::move(session_);
    session_.reset();
    busy_ = false;
    session->End();
    ListenerManager::Trigger(GEventType::RewardViewClose);
    AfterClose();
    // Goes through the scheduler so the next popup does not open from inside this one's disabling.
    // If a listener has opened a reward meanwhile, OpenNext does nothing and that reward's end
    // schedules it again.
    if (!pending_.empty()) ScheduleHelper::ScheduleOnce(&CommonRewardView::OpenNext, 0);
}

void CommonRewardView::AfterClose() {
    if (!StateHooks::GuideViewExists()) return;
    int step = StateHooks::GuideCurStep();
    auto done = [](int s) { return StateHooks::GuideIsEnd(s); };
    // The branches exclude each other, so one close starts at most one guide step; here, step
    // 30500 ended but still current leads to 30600.
    if (done(30500) && !done(30700) && step == 30500) {
        StateHooks::GuideShow(30600);
    } else if (done(41600) && !done(42100)) {
        StateHooks::GuideShow(42100);
    } else if (done(430100) && !done(43300) && !done(43500) && PlayerPrefsManager::userData.GuideWorkTimes == 3) {
        // The work event's sequence again, only until its option is taken: the option's own reward
        // popup closes while 43500 waits for the event's game, and must not start it over.
        StateHooks::GuideShow(43100);
    }
}

void CommonRewardView::OpenNext() {
    if (busy_ || pending_.empty()) return;
    ViewData next = std::move(pending_.front());
    // Removed before the open, so AcceptOpen sees only the payloads still waiting behind it.
    pending_.pop_front();
    ViewManager::OpenView(ViewType::CommonRewardView, next);
}

void CommonRewardView::Reset() {
    pending_.clear();
    busy_ = false;
    live_.reset();
    playing_ = false;
}

void CommonRewardView::OnPlayStart() {
    playing_ = true;
    ShowLeftOvers();
}

void CommonRewardView::ShowLeftOvers() {
    // Left-overs are taken from the proxy only when they can be opened; an early call leaves them
    // there for a later one.
    if (!playing_ || !ViewManager::instance()) return;
    // The first payload admitted sets the busy flag, and those after it line up in pending_.
    for (const RewardData& d : OwedRewardProxy::TakeLeftOvers()) ViewManager::OpenView(ViewType::CommonRewardView, {d});
}

void CommonRewardView::OnQuit() {
    // The lock fails when no session is alive, and then quitting has nothing to end.
    if (std::shared_ptr<RewardSession> session = live_.lock()) session->End();
}

void CommonRewardView::Bind() {
    // These paths must match the node names given in BuildLayout; renaming a node there means
    // changing its path here.
    businessObj = BindNode("Bg/Business");
    textObj = BindNode("Bg/Text");
    titleText = BindComponent<engine::Text>("Bg/Business/TitleText");
    descText = BindComponent<engine::Text>("Bg/Business/DescText");
    timeLine = BindNode("Bg/Business/TimeLine");
    timeText = BindComponent<engine::Text>("Bg/Business/TimeLine/TimeText");
    cellContent = BindNode("Bg/Business/Content");
    lineContent = BindNode("Bg/Text/Lines");
    videoBtn = BindNode("Bg/Business/VideoBtn");
    videoText = BindComponent<engine::Text>("Bg/Business/VideoBtn/VideoText");
    if (auto* b = BindComponent<engine::Button>("Bg/Business/GotBtn")) b->onClick.AddListener([this] { OnGotClick(); });
    if (auto* b = BindComponent<engine::Button>("Bg/Business/VideoBtn"))
        b->onClick.AddListener([this] { OnVideoClick(); });
}

void CommonRewardView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<CommonRewardView>();
    engine::Vec2 size{640, 620};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    engine::Node* business = UILayout::Stretch("Business", bg);
    UILayout::Label("TitleText", business, {0, 250}, {560, 60}, "", 36);
    UILayout::Label("DescText", business, {0, 185}, {560, 50}, "", 26);
    engine::Node* time = UILayout::Rect("TimeLine", business, {0, 130}, {560, 44});
    UILayout::Label("TimeText", time, {0, 0}, {560, 44}, "", 24);
    // Starts at the three-cell minimum of 495; ShowBusiness widens it for longer lists.
    UILayout::Rect("Content", business, {0, -10}, {3 * CommonRewardItem::kSize, CommonRewardItem::kSize});
    engine::Button* got = UILayout::MakeButton("GotBtn", business, {-140, -230}, {220, 80}, UILayout::kConfirm, "领取");
    GuideBtn::Attach(*got->node(), {41800, 42400, 44400, 72300}, true, true);
    engine::Button* video = UILayout::MakeButton("VideoBtn", business, {140, -230}, {220, 80}, UILayout::kVideo, "", "VideoText");
    // Step 30500 is kVideoGuideStep, so a guided tap on this button takes the branch of
    // OnVideoClick that requests no video.
    GuideBtn::Attach(*video->node(), {30500}, true, true);
    engine::Node* text = UILayout::Stretch("Text", bg);
    UILayout::Label("TextTitle", text, {0, 250}, {560, 60}, "获得奖励", 36);
    UILayout::Rect("Lines", text, {0, 120}, {460, 60});
}
