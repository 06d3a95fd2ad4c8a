#pragma once
// The language-text ids the characters' windows show (LanguageCfg rows from 9100001). The content
// linter requires every id of kAll.

#include <array>

namespace CharactersTexts {

inline constexpr int kNotUnlocked = 9100001;        // after a name: "未解锁！"
inline constexpr int kRewardAtMost = 9100002;       // "恭喜伙伴奖励已达到最大值!"
inline constexpr int kRoleRoomHint = 9100003;       // "解锁{0}可提升奖励" (green)
inline constexpr int kRoleFavorHint = 9100004;      // "好感度达到{0}可提升奖励" (green)
inline constexpr int kFavorTitle = 9100005;         // "好感度："
inline constexpr int kComingSoon = 9100006;         // "敬请期待"
inline constexpr int kBankEmpty = 9100007;          // "当前无奖励可领取，请耐心等待"
inline constexpr int kTipGetFavor = 9100008;        // "可通过以下途径获得好感度"
inline constexpr int kTipFavorFull = 9100009;       // "好感度已达到上限值,可前往提升"
inline constexpr int kGiveTo = 9100010;             // "送"
inline constexpr int kFavor = 9100011;              // "好感度"
inline constexpr int kFavorAtMost = 9100012;        // "已达到好感上限"
inline constexpr int kPlacedFavorHint = 9100013;    // "{0}好感度达到{1}可提升奖励" (yellow)
inline constexpr int kPlacedRoomHint = 9100014;     // "解锁{0}可提升奖励" (yellow)
inline constexpr int kMoney = 9100015;              // "金币"
inline constexpr int kDiamond = 9100016;            // "钻石"
inline constexpr int kGiveOne = 9100017;            // button captions from here
inline constexpr int kGiveAll = 9100018;
inline constexpr int kClaim = 9100019;
inline constexpr int kClaimTwice = 9100020;
inline constexpr int kGift = 9100021;
inline constexpr int kAchievement = 9100022;
inline constexpr int kPartnerReward = 9100023;
inline constexpr int kClaimListTitle = 9100024;
inline constexpr int kNothingToClaim = 9100025;
inline constexpr int kSetting = 9100026;
inline constexpr int kClothes = 9100027;
inline constexpr int kTravel = 9100028;

inline constexpr std::array<int, 28> kAll = {9100001, 9100002, 9100003, 9100004, 9100005, 9100006, 9100007,
                                             9100008, 9100009, 9100010, 9100011, 9100012, 9100013, 9100014,
                                             9100015, 9100016, 9100017, 9100018, 9100019, 9100020, 9100021,
                                             9100022, 9100023, 9100024, 9100025, 9100026, 9100027, 9100028};

}  // namespace CharactersTexts
