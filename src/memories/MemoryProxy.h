#pragma once
// The memories album's model over UserData::memoryInfo: which replay games are open in the album,
// the grades (B 0, A 1, S 2) each reached and the one-time grade rewards taken, the series rewards
// of the photo walls and collection houses taken, and the photos and pieces whose first-click
// reward was taken. Photos and pieces are inventory items, owned while their count is above 0.
//
// Game g sits at index g - 1 and its grade L at (g - 1) * 3 + L, wall w at w - 1 and house h at
// h - 1: the Game, PhotoWall and CollectionHouse ids run 1, 2, 3 ... (the linter checks it). An id
// without an entry answers false (-1 for a grade) and changes nothing. Reached grades, taken
// rewards and open games never go back.
//
// Events: RefreshGameLevel [] (a grade recorded, a grade reward taken), PhotoFirstClick [] (a
// first-click reward taken).

#include <vector>

struct MemoryInfo;

class MemoryProxy {
public:
    static constexpr int kGrades = 3;     // B, A, S
    static constexpr int kLevelX = -1;    // no grade
    static constexpr int kRecallRow = 6;  // DisorderlyCfg: [maximum, video percent]

    // Boot: mends a stored record (logged), extends the lists to the tables and saves.
    static void Init();
    static void InitData();
    static MemoryInfo& info();

    // Games.
    static bool IsGameUnlock(int gameId);
    static void SetGameUnlock(int gameId);  // no event, no save (its caller saves)
    // A finished replay's grade (-1 for none): marks it and the lower grades, opens the game,
    // raises RefreshGameLevel, saves and re-tests the grade tasks. A grade past the record does
    // nothing at all.
    static void SetGameScoreLevelUnlock(int gameId, int level);
    static bool GetGameScoreLevelUnlockState(int gameId, int level);
    static bool GetGameScoreGotState(int gameId, int level);
    static void SetGameScoreGot(int gameId, int level);        // raises RefreshGameLevel, saves
    static bool GetGameItemLevelState(int gameId, int level);  // reached and not yet taken
    static int GetGameMaxLevel(int gameId);                    // 0..2, or -1

    // Photo walls and collection houses.
    static bool GetIsItemUnlock(int itemId);
    static bool IsPhotoWallUnlock(int wallId);  // every photo owned (an empty wall counts)
    // Every piece owned; then re-tests the house tasks (type 11), whose own test asks
    // CollectionHouseComplete, so the query never re-enters itself.
    static bool IsCollectionHouseUnlock(int houseId);
    static bool CollectionHouseComplete(int houseId);  // the answer alone
    static bool isPhotoWallRewardClick(int wallId);
    static void SetPhotoWallRewardClick(int wallId);  // no event, no save
    static bool isHouseRewardClick(int houseId);
    static void SetHouseRewardClick(int houseId);  // no event, no save
    static bool IsPhotoUnlcokById(int wallId);     // series reward claimable
    static bool IsCollectionUnlockById(int houseId);
    static bool IsItemFirstClick(int itemId);
    static void SetItemFirstClick(int itemId);      // appends, raises PhotoFirstClick; no save
    static bool IsPhotoFirstClickById(int wallId);  // an owned photo without its first click
    static bool IsCollectionirstClickById(int houseId);
    static std::vector<int> GetAllUInlockPictureWallItem();
    static std::vector<int> GetAllUnlockCollectionItem();
    static int OwnedCount(const std::vector<int>& itemIds);

    // Red dots.
    static bool IsAnyGameRed();
    static bool IsRewallMaxAndGameUnlock();
    static bool IsAnyPhotoUnlock();
    static bool IsAnyPhotoFirstClick();
    static bool IsAnyCollectionUnlock();
    static bool IsAnyCollectionFirstClick();
    static bool IsAnyRed();  // the bottom bar's memories dot: any of the six

    // The recall value one rewarded video adds: maximum x percent / 100, truncated.
    static int VideoRecallAmount();
    static int RecallMax();
};
