#include "ui/frame/ViewType.h"

#include <array>

namespace {

#define HM_VIEW(name)         \
    EnumEntry<ViewType> {     \
#name, ViewType::name \
    }

constexpr std::array kViewTypes = {
    HM_VIEW(MainFuncView),
    HM_VIEW(MainView),
    HM_VIEW(TopMsgBar),
    HM_VIEW(BottomNavigationBar),
    HM_VIEW(GMView),
    HM_VIEW(LoadingView),
    HM_VIEW(GuideView),
    HM_VIEW(WorkView),
    HM_VIEW(WorkingView),
    HM_VIEW(BuildingUpgradeView),
    HM_VIEW(RoomUpgradeView),
    HM_VIEW(BuildingUnlockView),
    HM_VIEW(UpgradeView),
    HM_VIEW(WorkingPopView),
    HM_VIEW(NetTimeErrorView),
    HM_VIEW(MiniGameView),
    HM_VIEW(MiniGamePopView),
    HM_VIEW(MiniGame1View),
    HM_VIEW(MiniGame2View),
    HM_VIEW(MiniGame3View),
    HM_VIEW(MiniGame4View),
    HM_VIEW(MiniGame5View),
    HM_VIEW(TravelSelectView),
    HM_VIEW(MemoriesView),
    HM_VIEW(TravelingView),
    HM_VIEW(TravelResultView),
    HM_VIEW(MiniGame6View),
    HM_VIEW(MiniGame7View),
    HM_VIEW(RoleView),
    HM_VIEW(GiftView),
    HM_VIEW(MiniGame8View),
    HM_VIEW(LotteryView),
    HM_VIEW(MiniGame9View),
    HM_VIEW(MiniGame10View),
    HM_VIEW(TaskView),
    HM_VIEW(ShowLotteryResultView),
    HM_VIEW(CarPopView),
    HM_VIEW(RandomEventListView),
    HM_VIEW(EventTalkView),
    HM_VIEW(CommonRewardView),
    HM_VIEW(CommonJumpView),
    HM_VIEW(SettingView),
    HM_VIEW(RandomEventsOptionsView),
    HM_VIEW(SettingInfoView),
    HM_VIEW(OpenCartoonView),
    HM_VIEW(TravelPreView),
    HM_VIEW(MiniGamePauseView),
    HM_VIEW(MiniGame11View),
    HM_VIEW(StartTipsView),
    HM_VIEW(EndTipsView),
    HM_VIEW(MiniGame12View),
    HM_VIEW(ItemInfoView),
    HM_VIEW(PhotoWallView),
    HM_VIEW(AchievementView),
    HM_VIEW(DecorateView),
    HM_VIEW(PlacedRewardView),
    HM_VIEW(CommonTipsView),
    HM_VIEW(DecorateChangView),
    HM_VIEW(RoleRewardTipsView),
    HM_VIEW(SecretaryView),
    HM_VIEW(FragmentSellView),
    HM_VIEW(SignView),
    HM_VIEW(OnLineView),
    HM_VIEW(HappyClearanceView),
    HM_VIEW(ActivityLotteryView),
    HM_VIEW(TravelTeamSelectionView),
    HM_VIEW(PartyView),
    HM_VIEW(NewTravelingView),
    HM_VIEW(SouvenirShopView),
    HM_VIEW(PictureGameView),
    HM_VIEW(CommonExplainView),
    HM_VIEW(EatingGameView),
    HM_VIEW(LotteryTipsView),
    HM_VIEW(AppCommentView),
};

#undef HM_VIEW

static_assert(kViewTypes.size() == kViewTypeCount);

}  // namespace

std::span<const EnumEntry<ViewType>> EnumNames<ViewType>::Entries() {
    return kViewTypes;
}

std::string_view ViewTypeName(ViewType type) {
    int i = static_cast<int>(type);
    // The table is in value order, so the value is its index.
    return i >= 0 && i < kViewTypeCount ? kViewTypes[static_cast<size_t>(i)].name : std::string_view{};
}

bool ViewTypeFromName(std::string_view name, ViewType& out) {
    for (const auto& e : kViewTypes) {
        if (e.name == name) {
            out = e.value;
            return true;
        }
    }
    return false;
}
