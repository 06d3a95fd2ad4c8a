#pragma once
// The payload of the shared reward popup (CommonRewardView): what to show and how. Business mode
// grants the drop rows (rewardId[i], subId) itself; text mode lists what the caller already granted.
// Texts left empty count as none.

#include <functional>
#include <string>
#include <vector>

struct RewardData {
    bool isBusiness = false;
    std::string rewardTitle;
    std::string rewardDesc;
    std::string rewardTime;            // the time line; hidden when empty
    std::vector<int> rewardId;         // business: drop ids; text mode: ids by the flags below
    int subId = 1;                     // business: the sub-row of every drop row
    std::vector<int> traveAttFavor;    // with isTraval: favour attributes granted after the rows
    std::vector<int> traveAttNum;
    std::vector<int> rewardNum;        // explicit amounts: the k-th for the k-th entry over all rows
    std::function<void()> callBack;    // after each grant (business), at the automatic close (text)
    // The callback completes the caller's action (a random-event offer): it runs after the first
    // grant only, not again after a video grant.
    bool callBackOnce = false;
    bool isTraval = false;
    std::string ad_type;      // rewarded-video placement name
    std::string ad_scene_id;  // and its scene id
    bool isItemSell = false;
    bool isItemIDOnly = false;
    bool isAttIDOnly = false;
    int videoMultiple = 2;  // > 0: the video grants videoMultiple - 1 more; 0: it waives; < 0: no video
    bool isFormCode = false;
    std::vector<int> itemIdList;
    std::vector<int> itemRewardNum;
    // Business: the owed-rewards entry (UserData::owedRewards) the popup shows and pays; 0 until
    // OwedRewardProxy books the payload.
    int owedKey = 0;
};
