#pragma once
// The result popup of every replay game and of the travel eating battle.
// Payload: [bool isWin, int game id 1..13, int grade 0 B / 1 A / 2 S] for a replay game, or
// [bool isWin, int -99, int DropCfg main key] for the eating battle; any other payload is refused
// with an error line.
//
// A replay result records the grade in the album (win or loss, saved), plays its sound, switches
// the bottom bar to the memories tab and reports the game's end. A win draws one row of the game's
// grade pool (GameCfg.GameReward[grade]) and shows its entries; the get button grants it x1, a
// watched video x2; either grants once, and a later tap or video grants nothing. A loss grants
// nothing. The popup closes every replay window on the frame after it shows; when it closes it
// raises RefreshMemoryListUI [game id] and RefleshRandomEventList, and then starts tutorial step
// 43400 when step 43300 is finished and still the tutorial's current step.

#include <array>
#include <string>
#include <vector>

#include "minigames/MiniGameTable.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class CommonRewardItem;
struct DropCfg;

class MiniGamePopView : public BaseView {
public:
    static constexpr int kGuideAfterGame = 43300;
    static constexpr int kGuideNext = 43400;
    static constexpr const char* kWinSound = "auto_success";
    static constexpr const char* kFailSound = "auto_fail";
    static constexpr const char* kBadgeFolder = "Assets/AddressableAsset/Views/MiniGamePopView/Textures/";
    static constexpr std::array<const char*, 3> scoreIconResName{"b", "a", "s"};
    static constexpr const std::array<ViewType, MiniGameTable::kCount>& miniGameView = MiniGameTable::kViews;

    engine::Node* WinNode = nullptr;
    engine::Image* ScoreIcon = nullptr;
    std::vector<CommonRewardItem*> RewardList;
    engine::Node* FialNode = nullptr;
    engine::Node* btnGet = nullptr;
    engine::Node* btnVideo = nullptr;
    const DropCfg* dCfg = nullptr;
    bool isWin = false;
    int gameId = 0;
    int scoreLv = 0;
    int dropId = 0;

    static void BuildLayout(engine::Node& root);
    // "等级：B", "等级：A", "等级：S" for grades 0..2; empty for any other.
    static std::string GradeReportText(int grade);

    bool AcceptOpen(const ViewData& data) override;
    void OnOpen(const ViewData& data) override;
    void OnGetBtnclick();
    void OnVideoBtnClick();
    void videoCB(bool ok);
    void OnBackBtnClick();
    void GiveReward(float multiple);
    bool rewardGiven() const { return given_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowWin();
    void Show99GameWin();
    void ShowRewardCells();
    void BookReward();
    void CloseSelf();
    void CloseEndCB();
    void CloseReplayWindows();

    static constexpr int kVideoMultiple = 2;  // the video pays the row twice
    bool given_ = false;    // the drawn row was granted (or the popup is done with it)
    int owedKey_ = 0;       // the row's owed-rewards entry
    bool closing_ = false;  // a close was asked for
};
