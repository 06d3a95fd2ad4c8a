#pragma once
// Every event of the game bus. The numbering is fixed: events that nothing raises or hears keep
// their place, so values never shift. Payloads are arrays of boxed values (EventArgs, see
// ListenerManager.h); the layout of each payload is listed beside its event. "[]" is the empty
// payload; a blank comment means the raiser defines its payload where it raises the event.

enum class GEventType : int {
    None = 0,
    Test = 1,
    NetTimeRequestTimeOut = 2,  // []
    NetTimeOK = 3,              // []
    GameRestart = 4,
    GetNewItem = 5,           // [int item id]
    ItemNumChanged = 6,       // [int item id]
    ItemDelete = 7,           // [int item id]
    MoneyChange = 8,          // []
    DiamondChange = 9,        // []
    DayReset = 10,            // []
    VitalityChange = 11,      // []
    VitalityTimeChange = 12,  // [std::string time to the next vitality point]
    GamePause = 13,
    GameResume = 14,
    ShockScreen = 15,
    GameInitLoadingOk = 16,     // [] raised once per run when the player leaves the loading window
    PlayClickEff = 17,          // []
    CloseWorkingView = 18,      // []
    ShowMoodTip = 19,           // [world position, std::string text]
    EndWorking = 20,            // []
    ReflashWorkView = 21,       // []
    RefreshWorkGrid = 22,       // []
    MiniGame1SpawnBullet = 23,  // []
    MiniGameShowEffect = 24,
    MiniGame1AddScore = 25,
    MiniGameRefleshScore = 26,  // [score]
    MiniGamePause = 27,         // [bool paused]
    MiniGameRefleshTime = 28,   // [time left, ...] (layout per game)
    MiniGameRefleshLevel = 29,
    MiniGame2TouchBeat = 30,
    MiniGame3AddTouchViewBeat = 31,
    MiniGame4RemoveBeat = 32,
    MiniGameTouchBeat = 33,  // [int cat id, rect transform, int index] (game 5)
    TravelCellUpdata = 34,
    TravelCellReflesh = 35,
    TravelCellDeleteReset = 36,
    MiniGame6UpdatePower = 37,
    MiniGame10FishJumpBack = 38,
    CarStateChange = 39,          // []
    RefleshRandomEventList = 40,  // []
    CloseEventTalk = 41,  // [bool an option was chosen] the dialogue window closes
    SecretaryTalk = 42,         // [std::string text]
    SecretaryWorkSpeedUp = 43,  // []
    SecretaryUpgradeSpeedUp = 44,
    RefreshSecretaryUI = 45,
    NewTravelingNewMiniGameComplete = 46,  // [int 1, int score, bool finished]
    ChangeMainFunc = 47,                   // [MainFuncChangeEventData]
    BNavigationBarChange = 48,             // [ViewType of the target page]
    RoleAttChange = 49,                    // [AttType]
    RoleAttChange2 = 50,                   // [AttType]
    FloorStateChange = 51,                 // [int floor id]
    RoomStateChange = 52,                  // [int room id]
    PartUpgrade = 53,                      // [int part id]
    BUpgradeSelLockRoom = 54,              // [int room id]
    BUpgradeSelLockFloor = 55,             // [int floor id]
    BUpgradeOpenRoom = 56,                 // [int floor id, int room id]
    MapScaleStart = 57,                    // []
    MapScaleEnd = 58,                      // []
    HouseUpgradeStateSwitch = 59,
    SelectPart = 60,             // [int part id]
    RoomUpgradeViewSwitch = 61,  // [bool shown]
    SelectRoom = 62,             // [int room id]
    CameraFocus = 63,
    NpcUnlock = 64,        // [int role id]
    TaskStateChange = 65,  // [int task id]
    TaskCountChange = 66,  // [int task id]
    TaskMainChapterRefresh = 67,
    TaskDayRefresh = 68,  // []
    TaskMainChainRefresh = 69,
    GuideErrorClick = 70,
    DoGuide = 71,         // [tutorial step]
    GuideEnd = 72,        // [tutorial step]
    RoomDresChange = 73,  // [int room id]
    RoomDresPreview = 74,
    RoomDresSelRoom = 75,
    RoleDresChange = 76,  // [int role id]
    DecorateMix = 77,
    HouseworkStart = 78,  // [int part id]
    HouseworkEnd = 79,    // [int part id]
    PartyStart = 80,
    PartyEnd = 81,  // [int party id]
    ShowUpdatingView = 82,
    ShowUpgradeEndView = 83,
    UpgradeEnd = 84,
    ShowMemoryResumeView = 85,
    RefreshMemoryNum = 86,
    ShowPhotoWallView = 87,
    ShowBigPhotoView = 88,
    RefreshCollectionReward = 89,
    CloseCollectionPreview = 90,
    RefreshGameLevel = 91,     // []
    RefreshMemoryListUI = 92,  // [int game id]
    ItemUnlock = 93,
    ShowTextTips = 94,
    RefreshMemoryToStart = 95,
    RewardViewClose = 96,  // []
    GoldChange = 97,
    PhotoFirstClick = 98,  // []
    RefreshRoleReward = 99,
    RefreshRoleRewardTipsView = 100,
    OnSignExtraReresh = 101,
    ShowSignBtn = 102,         // [bool]
    ShowRoleRewardView = 103,  // []
    ShowRoleID = 104,          // []
    ShowAddressNode = 105,     // [cfg row]
    ShowRedPocketNode = 106,   // [std::string code, local date-time of the code]
    ShowExchangeView = 107,
    RefreshAddressNode = 108,  // [cfg row]
    // Play starts (the loading window's start with the cartoon seen, or the cartoon's end) or the
    // game regains focus: the travel and random-event ticks start. []
    FeatureTicksStart = 109,
    FeatureTicksStop = 110,  // [] the game lost focus: those ticks stop
    // Progress towards the tasks of a TaskType: [int task type, int value1, int value2] (the task
    // model counts it; a coin gain names the coin and the amount, an item gain the item and the count).
    TaskCountAdd = 111,
};
