#pragma once
// The home page: the middle page of the main pager, a see-through window over the house. It carries
// the feature buttons, the build-mode switch, the car corner pinned over the garage (its lock panel,
// countdown and car buttons), the secretary figure, the pools of room lock panels and chore bubbles
// (one per room and per chore of the content), the floor unlock panel, the build tip and the chore
// button. Each frame it turns a released tap on the house into a click (HouseTap: bubble, part,
// piggy bank, character, in that order); every 0.2 s it keeps the house camera enabled exactly while
// nothing covers the house. Buttons of features not in the game yet log one line.

#include <functional>
#include <string>
#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class BuildTipsMsgCtl;
class HouseworkBtnCtl;
class HouseworkMsgCtl;
class ProgressBar;
class RoomCtl;
class RoomLockMsgCtl;
class UIRedPoint;
class UnlockMsgCtl;
enum class BuildingUnlockType : int;

// What the home page asks of features above it or not in the game yet; empty entries answer "no".
struct MainViewHooks {
    static inline std::function<void()> onGameLoaded;      // the tutorial's steps once loading is done
    static inline std::function<void()> onOpen;            // the tutorial's steps when the page opens
    static inline std::function<void(bool hide)> bottomBar;  // BottomNavigationBar.OpenOrHide
    static inline std::function<void(int roomId)> roomOpened;  // the view-jump random event of an open room
    static inline std::function<bool()> taskRedPoint;          // TaskProxy.IsRedPoint
    static inline std::function<bool()> decorateActive;        // DecorateProxy.CheckActive
    static inline std::function<bool()> decorateRedPoint;      // something new in the dress-up
    // Sign-in and online-time rewards.
    static inline std::function<bool()> signOpenToday;         // today's sign-in not taken yet
    static inline std::function<std::string()> signIcon;       // the sign-in button's picture
    static inline std::function<bool()> onLineActive;          // OnLineProxy.IsMainBtnAct
    static inline std::function<bool()> onLineRedPoint;        // OnLineProxy.IsMainBtnRedPoint
    static inline std::function<int()> onLineSecond;           // OnLineProxy.OnLineSecond
    static inline std::function<bool()> partyActive;           // PartyProxy.CheckActive
    static inline std::function<bool()> partyRedPoint;         // PartyProxy.IsRepoint
    // The car corner: the car's picture, whether it is at its last level, and whether a timed trip
    // runs (the travelling button then opens the timed trip window).
    static inline std::function<std::string()> carIcon;        // CarProxy.IconPath of the car
    static inline std::function<bool()> carMaxLevel;           // CarProxy.IsMaxLevel of the car
    static inline std::function<bool()> timedTripRunning;      // TravelCellDataProxy.HaveOldTraveling
    // The prize-lottery activity.
    static inline std::function<bool()> activityActive;        // ActivityLotteryProxy.IsMainBtnAct
    static inline std::function<bool()> activityRedPoint;      // ActivityLotteryProxy.IsMainBtnRed
    static inline std::function<bool()> activityInTime;        // ActivityLotteryProxy.IsInActivityTime
    static inline std::function<bool()> activityHasLeftover;   // ActivityLotteryProxy.HasLeftover
    static void Reset() {
        onGameLoaded = nullptr;
        onOpen = nullptr;
        bottomBar = nullptr;
        roomOpened = nullptr;
        taskRedPoint = nullptr;
        decorateActive = nullptr;
        decorateRedPoint = nullptr;
        signOpenToday = nullptr;
        signIcon = nullptr;
        onLineActive = nullptr;
        onLineRedPoint = nullptr;
        onLineSecond = nullptr;
        partyActive = nullptr;
        partyRedPoint = nullptr;
        carIcon = nullptr;
        carMaxLevel = nullptr;
        timedTripRunning = nullptr;
        activityActive = nullptr;
        activityRedPoint = nullptr;
        activityInTime = nullptr;
        activityHasLeftover = nullptr;
    }
};

class MainView : public BaseView {
public:
    static inline MainView* instance = nullptr;
    static constexpr float kBuildModeDelay = 0.4f;
    static constexpr float kCameraLockInterval = 0.2f;
    static constexpr int kCarRoom = 999;
    static constexpr int kSecretaryLimitRow = 18;  // DisorderlyCfg row naming the secretary's limit
    static constexpr int kSignLimitId = 37;         // its first pass brings the sign-in button

    bool IsUpgradeModel = false;

    static void BuildLayout(engine::Node& root);

    void OnUpgradeBtnClick();
    void OnViewBtnClick();
    void LookAtUnlockMsg(BuildingUnlockType type, int id);
    void LookAtNpc(int npcId, bool isRandomEvent);
    void BindRoomLockMsgPlane(RoomCtl* room);
    void OnWorkClickCB() { _houseworkClick = true; }
    void OnOpen(const ViewData& data) override;

    // Button handlers.
    void OnTaskBtnClick();
    void OnDecorateBtnClick();
    void OnPartyBtnClick();
    void OnOnLineBtnClick();
    void OnBtnSettingClick();
    void OnSecretary();
    void OnBtnSignClick();
    void OnSecneEvent();
    void OnHappyBtnClick();
    void OnUnlockCarRoom();
    void OnTravel();
    void OnTraveling();
    void OpenTravel(ViewType type);
    void OnCarLevelUp();
    void OnBuyCar();
    void OnBtnLotteryClick();

    // The camera lock's rule: enabled exactly while no tutorial step runs and no window is shown.
    static bool CameraShouldWork(bool guiding, bool windowShown) { return !guiding && !windowShown; }
    void CameraLock();
    void CheckClick();  // the frame's tap dispatch
    void RefreshCarButtons();
    void RefreshCarCountdown();
    void RedPointCheck();

    const std::vector<RoomLockMsgCtl*>& LockPanels() const { return _lockPanels; }
    const std::vector<HouseworkMsgCtl*>& HouseworkPanels() const { return _houseworkPanels; }
    RoomLockMsgCtl* CarRoomLockMsgCtl() const { return carRoomLockMsgCtl; }
    bool HideSecretary() const { return _hideSecretary; }
    int SecretaryPulses() const { return _pulses; }

    engine::Node *UpgradeBtnObj = nullptr, *ViewBtnObj = nullptr, *LeftBtnNode = nullptr, *RightBtnNode = nullptr;
    engine::Node *carBtn = nullptr, *carLock = nullptr, *carLockBt = nullptr, *unlockSpine = nullptr;
    engine::Node *carUnlock = nullptr, *buyCarBtn = nullptr, *levelupCarBtn = nullptr, *TrevelingBtn = nullptr;
    engine::Node *openTraveViewBtn = nullptr, *openLevelUpViewBtn = nullptr, *carImage = nullptr;
    engine::Node *RoomLockMsgNode = nullptr, *HouseworkMsgNode = nullptr, *secretaryGO = nullptr;
    engine::Node *BuildBtnRedPoint = nullptr, *imageSign = nullptr, *DecorateBtnObj = nullptr;
    engine::Node *PartyBtnObj = nullptr, *PartyRedPoint = nullptr;
    engine::Node *ActivityLotteryBtn = nullptr, *ActivityRedPoint = nullptr;
    UIRedPoint *TaskRedPoint = nullptr, *DecorateRedPoint = nullptr;
    engine::Node *signRedPoint = nullptr, *OnLineObj = nullptr;
    engine::Text* OnLineText = nullptr;
    UIRedPoint* OnLineRedPoint = nullptr;
    engine::Text *unlockCDText = nullptr, *secretaryText = nullptr;
    ProgressBar* unlockCDBar = nullptr;
    RoomLockMsgCtl* carRoomLockMsgCtl = nullptr;
    BuildTipsMsgCtl* BTipsMsgCtl = nullptr;
    UnlockMsgCtl* FloorUnlockMsgCtl = nullptr;
    HouseworkBtnCtl* HouseworkBtn = nullptr;

protected:
    void Bind() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OpenFeature(ViewType type, const ViewData& data = {});
    void OnHouseworkStart(int partId);
    void OnRoomState(int roomId);
    void OnGameLoaded();
    void UpdateSecretary();
    void PulseSecretary();
    void ShowSignBtn(bool show);
    void RefreshSignBtn();
    void SignRedPointCheck();
    void OnLineRedPointCheck();
    void ActivityRedPointCheck();

    std::vector<RoomLockMsgCtl*> _lockPanels;
    std::vector<HouseworkMsgCtl*> _houseworkPanels;
    size_t _nextLockPanel = 0;
    bool _houseworkClick = false, _hideSecretary = false, _isInitOk = false;
    bool _pressOnUi = false;  // the first finger went down on the interface
    int _redPointTimer = 0, _cameraLockTimer = 0, _modeTimer = 0, _pulseTimer = 0;
    int _pulses = 0;
    double _carOpenTime = 0;
    std::string _signIcon;  // the sign-in button's picture, once loaded
    std::string _carIcon;   // the car's picture, once loaded
};
