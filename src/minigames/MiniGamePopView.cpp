/*
 * Shows how a game ended and settles its reward. AcceptOpen checks the payload, then OnOpen resets
 * the state left by an earlier result and branches: the eating battle only shows its outcome,
 * while a replay game also records, sounds and reports it. A win finds a DropCfg row, fills the
 * cells from it and books it as owed; the get button, the video or back then pays or waives that
 * entry and closes. The flags given_ and closing_ are shared by all the button paths, so one
 * result is settled once.
 */
#include "minigames/MiniGamePopView.h"

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "memories/MemoryProxy.h"
#include "minigames/MiniGameHooks.h"
#include "state/CommonProxy.h"
#include "state/CommonRewardItem.h"
#include "state/HouseProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/StateHooks.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kGradeNames[] = {"LevelB", "LevelA", "LevelS"};

using ui::Show;

}  // namespace

std::string MiniGamePopView::GradeReportText(int grade) {
    static const char* kLetters[] = {"B", "A", "S"};
    if (grade < 0 || grade > 2) return "";
    return std::string("等级：") + kLetters[grade];
}

// The third element means different things by id. For the eating battle it is a drop id, so any
// integer passes; for games 1 to kCount it is a grade that later indexes three-entry tables, so it
// must lie in 0..2. For example [true, 5, 3] is refused, while the same 3 with the eating battle's
// id is accepted.
bool MiniGamePopView::AcceptOpen(const ViewData& data) {
    std::optional<bool> win = ViewArg<bool>(data, 0);
    std::optional<int> id = ViewIntArg(data, 1);
    std::optional<int> third = ViewIntArg(data, 2);
    bool ok = win && id && third &&
              (*id == MiniGameTable::kEatingBattle ||
               (*id >= 1 && *id <= MiniGameTable::kCount && *third >= 0 && *third <= 2));
    if (!ok)
        engine::Log::Error("MiniGamePopView: the result payload is not [bool, game id 1-13 with grade 0-2, or -99 "
                           "with a drop id]; nothing shown");
    return ok;
}

void MiniGamePopView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // Both flags must fall before anything else runs: left over from the last result, they would
    // make the new popup's buttons do nothing.
    given_ = false;
    closing_ = false;
    dCfg = nullptr;
    dropId = 0;
    owedKey_ = 0;
    isWin = ViewArg<bool>(data, 0).value_or(false);
    gameId = ViewIntArg(data, 1).value_or(0);
    // The eating battle leaves here, before scoreLv is read: it has no grade, so it touches
    // neither the album nor the result sound, the memories tab or the game report.
    if (gameId == MiniGameTable::kEatingBattle) {
        dropId = ViewIntArg(data, 2).value_or(0);
        Show(WinNode, isWin);
        Show(FialNode, !isWin);
        if (isWin) Show99GameWin();
        return;
    }
    // Used unchecked as an index into kGradeNames just below and scoreIconResName in ShowWin; it
    // relies on AcceptOpen having held it to 0..2.
    scoreLv = ViewIntArg(data, 2).value_or(0);
    MemoryProxy::SetGameScoreLevelUnlock(gameId, scoreLv);
    PlayerPrefsManager::Save();
    engine::Log::Debug("当前游戏: " + std::to_string(gameId) + " 评分: " + kGradeNames[scoreLv]);
    Show(WinNode, isWin);
    Show(FialNode, !isWin);
    if (isWin) ShowWin();
    AudioManager::instance().PlaySound(isWin ? kWinSound : kFailSound);
    MiniGameHooks::ShowMemoriesTab();
    const GameCfg* game = CfgManager::GetCfg<GameCfg>(gameId, false);
    // A game without a GameCfg row is still reported, with an empty name.
    Platform::ReportMiniGame(game ? CfgManager::GetLanguage(game->Name) : "", GradeReportText(scoreLv));
}

void MiniGamePopView::ShowWin() {
    if (ScoreIcon) {
        ScoreIcon->node()->SetActive(true);
        ImageExtensions::SetImage(ScoreIcon, std::string(kBadgeFolder) + scoreIconResName[static_cast<size_t>(scoreLv)],
                                  true);
    }
    const GameCfg* game = CfgManager::GetCfg<GameCfg>(gameId, false);
    // The grade is the index into GameReward: grade 1 takes the second entry, and grade 2 with
    // only two entries stops here. The win then shows its badge but no reward is drawn, dCfg stays
    // null, and the get button merely closes the popup.
    if (!game || static_cast<size_t>(scoreLv) >= game->GameReward.size()) return;
    dropId = game->GameReward[static_cast<size_t>(scoreLv)];
    // The row is picked once and kept in dCfg, so the cells, the owed entry and the later payment
    // all speak of the same row. Drawing again at payment time could grant something other than
    // what was shown.
    dCfg = CommonProxy::GetDropCfgFromPool(dropId);
    if (!dCfg) return;
    ShowRewardCells();
    BookReward();
    Platform::ShowVideoButton(VideoPlacements::MiniGamePass.name);
}

void MiniGamePopView::Show99GameWin() {
    if (ScoreIcon) ScoreIcon->node()->SetActive(false);
    // No draw here: the row is fixed by the drop id together with the floor, so with
    // NextUnlockFloor at 4 the second key is 3. BookReward and ShowRewardCells read dCfg without a
    // check, hence the return on null.
    dCfg = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, HouseProxy::NextUnlockFloor - 1);
    if (!dCfg) return;
    ShowRewardCells();
    BookReward();
    Platform::ShowVideoButton(VideoPlacements::EatingBattlePassShown);
}

// The drawn row is owed from the moment it shows: a quit or a crash before Get leaves it in the save,
// and the shared reward popup offers it at the next start.
void MiniGamePopView::BookReward() {
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = "游戏收益";
    d.rewardId = {dCfg->dropId};
    // dropId alone does not single out a row; the subId stored with it names the one that was
    // shown.
    d.subId = dCfg->subId;
    d.rewardNum = dCfg->value2;
    d.videoMultiple = kVideoMultiple;
    d.ad_type = VideoPlacements::MiniGamePass.name;
    d.ad_scene_id = VideoPlacements::MiniGamePass.sceneId;
    owedKey_ = OwedRewardProxy::Book(d);
}

void MiniGamePopView::ShowRewardCells() {
    // The three columns are read in step, so the shortest sets the count: lengths 3, 3 and 2 give
    // n = 2, which fills cells 0 and 1 and hides cell 2. Entries beyond the number of cells are
    // not displayed.
    size_t n = std::min({dCfg->dropType.size(), dCfg->value1.size(), dCfg->value2.size()});
    for (size_t i = 0; i < RewardList.size(); ++i) {
        CommonRewardItem* cell = RewardList[i];
        if (!cell) continue;
        cell->node()->SetActive(i < n);
        if (i < n) cell->RefrshTravelUI(dCfg->dropType[i], dCfg->value1[i], dCfg->value2[i]);
    }
}

void MiniGamePopView::GiveReward(float multiple) {
    if (given_) return;
    // Marked before the grant and even when there is no row, so a second call finds nothing left
    // to do.
    given_ = true;
    if (!dCfg) return;
    // A booked row is paid through its owed entry, and the return keeps the direct grant below
    // from paying it a second time. Only a row that got no entry (key 0) is granted directly, and
    // that path asks for its own save.
    if (owedKey_) {
        OwedRewardProxy::Pay(owedKey_, static_cast<int>(multiple));  // nothing when paid already
        return;
    }
    CommonProxy::GetDropItemFromDropCfg(dCfg, multiple);
    PlayerPrefsManager::Save();
}

void MiniGamePopView::OnGetBtnclick() {
    if (closing_ || given_) return;
    GiveReward(1);
    CloseSelf();
}

void MiniGamePopView::OnVideoBtnClick() {
    if (closing_ || given_) return;
    // The video's answer can come after the popup is gone; the handle then tests false and the
    // answer is dropped instead of reaching a dead object.
    engine::Handle<MiniGamePopView> self(this);
    Platform::CreateRewardVideo(
        [self](bool ok) {
            if (self) self->videoCB(ok);
        },
        VideoPlacements::MiniGamePass);
}

void MiniGamePopView::videoCB(bool ok) {
    // The flags are tested again because the player may have taken the single reward or gone back
    // between the tap and the answer. A failed video changes nothing, so both buttons can still be
    // used.
    if (!ok || closing_ || given_) return;
    GiveReward(kVideoMultiple);
    CloseSelf();
}

void MiniGamePopView::OnBackBtnClick() {
    if (closing_) return;
    // Leaving an unclaimed reward gives it up for good: without the waive the booked entry would
    // stay owed and be offered again at the next start.
    if (!given_ && owedKey_) OwedRewardProxy::Waive(owedKey_);
    given_ = true;  // a loss has nothing to grant; a win left by back grants nothing later
    CloseSelf();
}

void MiniGamePopView::CloseSelf() {
    // Raised before the close is asked for, so taps that arrive while the popup is closing are
    // ignored.
    closing_ = true;
    engine::Handle<MiniGamePopView> self(this);
    Close(ViewAction([self] {
              if (self) self->CloseEndCB();
          }),
          true);
}

void MiniGamePopView::CloseEndCB() {
    if (StateHooks::GuideViewExists() && StateHooks::GuideIsEnd(kGuideAfterGame) &&
        StateHooks::GuideCurStep() == kGuideAfterGame)
        StateHooks::GuideShow(kGuideNext);
}

void MiniGamePopView::OnEnable() {
    BaseView::OnEnable();
    // Deferred rather than run inside OnEnable; the entry is registered under this view, so
    // OnDisable and OnDestroy can cancel it if the popup goes away first.
    ScheduleHelper::ScheduleOnce({this, "MiniGamePopView::CloseReplayWindows"}, [this] { CloseReplayWindows(); }, 0);
}

void MiniGamePopView::CloseReplayWindows() {
    for (ViewType t : miniGameView) ViewManager::CloseView(t, true, true);
}

void MiniGamePopView::OnDisable() {
    ScheduleHelper::UnScheduleOwner(this);
    dropId = 0;
    // gameId still holds the result's id at this point and decides which music returns: the travel
    // track after the eating battle, the house track after a replay game.
    AudioManager::instance().PlayBgm(gameId == MiniGameTable::kEatingBattle ? "auto_travelBgm" : "auto_Bgm", true);
    ListenerManager::Trigger(GEventType::RefreshMemoryListUI, {gameId});
    ListenerManager::Trigger(GEventType::RefleshRandomEventList);
}

void MiniGamePopView::OnDestroy() {
    ScheduleHelper::UnScheduleOwner(this);
    BaseView::OnDestroy();
}

void MiniGamePopView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<MiniGamePopView>();
    constexpr engine::Vec2 kSize{620, 760};
    engine::Node* bg = PopupLayout::Frame(root, *v, kSize, false);
    v->IsWindowOpenAni = false;
    v->WinNode = UILayout::Rect("WinNode", bg, {0, 0}, kSize);
    UILayout::Label("WinTitle", v->WinNode, {0, 300}, {400, 70}, "挑战成功", 44);
    v->ScoreIcon = UILayout::Panel("ScoreIcon", v->WinNode, {0, 170}, {160, 160}, UILayout::kTitleBar);
    v->ScoreIcon->SetRaycastTarget(false);
    engine::Node* list = UILayout::Rect("RewardList", v->WinNode, {0, -30}, {560, 180});
    for (int i = 0; i < 3; ++i) {
        CommonRewardItem* cell = CommonRewardItem::Create("Reward" + std::to_string(i), list);
        // The middle cell sits at 0 and the step is 180, so the three cells stand at x = -180, 0
        // and 180.
        cell->node()->rectTransform()->SetAnchoredPosition({(i - 1) * 180.0f, 0});
        v->RewardList.push_back(cell);
    }
    engine::Button* get = UILayout::MakeButton("btnGet", v->WinNode, {-140, -280}, {240, 90}, UILayout::kConfirm, "领取");
    get->onClick.AddListener([v] { v->OnGetBtnclick(); });
    v->btnGet = get->node();
    engine::Button* video =
        UILayout::MakeButton("btnVideo", v->WinNode, {140, -280}, {240, 90}, UILayout::kVideo, "双倍领取");
    video->onClick.AddListener([v] { v->OnVideoBtnClick(); });
    v->btnVideo = video->node();
    v->FialNode = UILayout::Rect("FialNode", bg, {0, 0}, kSize);
    UILayout::Label("FailTitle", v->FialNode, {0, 200}, {400, 70}, "挑战失败", 44);
    engine::Button* back =
        UILayout::MakeButton("btnBack", v->FialNode, {0, -280}, {240, 90}, UILayout::kCancel, "返回");
    back->onClick.AddListener([v] { v->OnBackBtnClick(); });
}
