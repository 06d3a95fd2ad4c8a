#pragma once
// Every window of the game, by number. A value's name is also the name of the window's class and of
// its layout asset (see ViewManager::GetPrefabPathByGViewType); names are spelled as the classes
// are. The numbering is fixed: pages of the main pager use 1, 7, 12, 23 and 31 as page keys.

#include <span>
#include <string>
#include <string_view>

#include "core/util/EnumHelper.h"

enum class ViewType : int {
    MainFuncView = 0,
    MainView = 1,
    TopMsgBar = 2,
    BottomNavigationBar = 3,
    GMView = 4,
    LoadingView = 5,
    GuideView = 6,
    WorkView = 7,
    WorkingView = 8,
    BuildingUpgradeView = 9,
    RoomUpgradeView = 10,
    BuildingUnlockView = 11,
    UpgradeView = 12,
    WorkingPopView = 13,
    NetTimeErrorView = 14,
    MiniGameView = 15,
    MiniGamePopView = 16,
    MiniGame1View = 17,
    MiniGame2View = 18,
    MiniGame3View = 19,
    MiniGame4View = 20,
    MiniGame5View = 21,
    TravelSelectView = 22,
    MemoriesView = 23,
    TravelingView = 24,
    TravelResultView = 25,
    MiniGame6View = 26,
    MiniGame7View = 27,
    RoleView = 28,
    GiftView = 29,
    MiniGame8View = 30,
    LotteryView = 31,
    MiniGame9View = 32,
    MiniGame10View = 33,
    TaskView = 34,
    ShowLotteryResultView = 35,
    CarPopView = 36,
    RandomEventListView = 37,
    EventTalkView = 38,
    CommonRewardView = 39,
    CommonJumpView = 40,
    SettingView = 41,
    RandomEventsOptionsView = 42,
    SettingInfoView = 43,
    OpenCartoonView = 44,
    TravelPreView = 45,
    MiniGamePauseView = 46,
    MiniGame11View = 47,
    StartTipsView = 48,
    EndTipsView = 49,
    MiniGame12View = 50,
    ItemInfoView = 51,
    PhotoWallView = 52,
    AchievementView = 53,
    DecorateView = 54,
    PlacedRewardView = 55,
    CommonTipsView = 56,
    DecorateChangView = 57,
    RoleRewardTipsView = 58,
    SecretaryView = 59,
    FragmentSellView = 60,
    SignView = 61,
    OnLineView = 62,
    HappyClearanceView = 63,
    ActivityLotteryView = 64,
    TravelTeamSelectionView = 65,
    PartyView = 66,
    NewTravelingView = 67,
    SouvenirShopView = 68,
    PictureGameView = 69,
    CommonExplainView = 70,
    EatingGameView = 71,
    LotteryTipsView = 72,
    AppCommentView = 73,
};

inline constexpr int kViewTypeCount = 74;

template <>
struct EnumNames<ViewType> {
    static std::span<const EnumEntry<ViewType>> Entries();
};

// The value's name; "" for a number without one.
std::string_view ViewTypeName(ViewType type);
// The value of an exact name (no numbers, no log line); nothing for an unknown name.
bool ViewTypeFromName(std::string_view name, ViewType& out);

// The layer a window lives in. Layer roots are drawn in this order.
enum class ViewLayer : int {
    Content = 0,
    NavigtionBar = 1,
    Window = 2,
    Tips = 3,
    Guide = 4,
    Alert = 5,
    Loading = 6,
};

inline constexpr int kViewLayerCount = 7;
