/*
 * Answers what the album holds and records progress in it, on flag lists inside the player's saved
 * data. Init has to run before progress is recorded, since it gives each table row its entry and a
 * flag can only be set where an entry exists. The helpers at the top turn ids into list positions
 * and item lists into yes or no, and the red-dot queries scan the tables with these same answers.
 * Ownership is not stored here but asked of ItemProxy on each call.
 */
#include "memories/MemoryProxy.h"

#include <algorithm>
#include <string>

#include "config/CfgManager.h"
#include "config/DisorderlyType.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/save/records/TravelRecords.h"
#include "engine/core/Log.h"
#include "progress/TaskProxy.h"
#include "state/AttType.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"

namespace {

// Entry `index` of a flag list; false outside it.
bool At(const std::vector<bool>& list, long index) {
    // The bounds are tested before the read, and the index is signed, so id 0, which callers turn
    // into -1, gives false.
    return index >= 0 && index < static_cast<long>(list.size()) && list[static_cast<size_t>(index)];
}

// Sets entry `index`; an index outside the list is logged and changes nothing.
void Mark(std::vector<bool>& list, long index, const char* what, int id) {
    if (index < 0 || index >= static_cast<long>(list.size())) {
        engine::Log::Warning(std::string("MemoryProxy: ") + what + " " + std::to_string(id) +
                             " has no entry");
        return;
    }
    list[static_cast<size_t>(index)] = true;
}

// Grade 2 of game 2 is at (2 - 1) x 3 + 2 = 5. Grades outside 0 to 2 give -1, because grade 3 of
// game 1 would otherwise land on 3, the first grade of game 2.
long GradeIndex(int gameId, int level) {
    if (level < 0 || level >= MemoryProxy::kGrades) return -1;
    return static_cast<long>(gameId - 1) * MemoryProxy::kGrades + level;
}

// std::all_of is true for an empty list, so a house without pieces counts as complete, just as an
// empty wall does.
bool AllOwned(const std::vector<int>& items) {
    return std::all_of(items.begin(), items.end(), [](int id) { return MemoryProxy::GetIsItemUnlock(id); });
}

// True while an owned item still has its first-click reward to take. Unlike AllOwned, an empty
// list answers false.
bool AnyPending(const std::vector<int>& items) {
    return std::any_of(items.begin(), items.end(), [](int id) {
        return MemoryProxy::GetIsItemUnlock(id) && !MemoryProxy::IsItemFirstClick(id);
    });
}

// Grows only: a list longer than n keeps its extra entries, so a shorter table drops no stored
// flag.
void PadTo(std::vector<bool>& list, size_t n) {
    if (list.size() < n) list.resize(n, false);
}

// The three game lists must hold s, 3s and 3s entries; a stored record that does not is padded
// to the most games any of them speaks for, so no stored grade or reward is lost.
void MendGames(MemoryInfo& m) {
    // The + 2 rounds up, so a part-filled last game counts whole. Lists of 2, 4 and 9 entries
    // speak for 2, 2 and 3 games: s is 3, and they grow to 3, 9 and 9.
    size_t s = std::max({m.gameUnlockState.size(), (m.gameScoreUnlockState.size() + 2) / 3,
                         (m.gameScoreRewardGot.size() + 2) / 3});
    if (m.gameUnlockState.size() == s && m.gameScoreUnlockState.size() == 3 * s &&
        m.gameScoreRewardGot.size() == 3 * s)
        return;
    engine::Log::Error("MemoryInfo: game lists of " + std::to_string(m.gameUnlockState.size()) + ", " +
                       std::to_string(m.gameScoreUnlockState.size()) + " and " +
                       std::to_string(m.gameScoreRewardGot.size()) + " entries do not match; padded to " +
                       std::to_string(s) + " games");
    PadTo(m.gameUnlockState, s);
    PadTo(m.gameScoreUnlockState, 3 * s);
    PadTo(m.gameScoreRewardGot, 3 * s);
}

void MendFirstClicks(MemoryInfo& m) {
    // remove_if moves the kept ids forward in their order and returns where the rest begins. The
    // logged count is taken from there, so it has to come before the erase, which makes the
    // iterator invalid.
    auto bad =
        std::remove_if(m.itemFirstClick.begin(), m.itemFirstClick.end(), [](int id) { return id <= 0; });
    if (bad == m.itemFirstClick.end()) return;
    engine::Log::Error("MemoryInfo: itemFirstClick held " + std::to_string(m.itemFirstClick.end() - bad) +
                       " ids that are no item (0 or below); dropped");
    m.itemFirstClick.erase(bad, m.itemFirstClick.end());
}

}  // namespace

MemoryInfo& MemoryProxy::info() {
    return PlayerPrefsManager::userData.memoryInfo;
}

// The mending comes first: InitData counts games from one list and adds to all three in step, so
// lists that disagree would go on disagreeing.
void MemoryProxy::Init() {
    MendGames(info());
    MendFirstClicks(info());
    InitData();
}

void MemoryProxy::InitData() {
    MemoryInfo& m = info();
    const size_t n = CfgManager::GetCfgList<GameCfg>().size();
    // A record of 4 games under a table of 6 gets two passes, each adding one closed game and its
    // two sets of three grade flags. New entries go at the end, so stored indexes keep their
    // meaning.
    for (size_t s = m.gameScoreRewardGot.size() / kGrades; s < n; ++s) {
        m.gameUnlockState.push_back(false);
        m.gameScoreRewardGot.insert(m.gameScoreRewardGot.end(), kGrades, false);
        m.gameScoreUnlockState.insert(m.gameScoreUnlockState.end(), kGrades, false);
    }
    PadTo(m.phtoWallRewardGot, CfgManager::GetCfgList<PhotoWallCfg>().size());
    PadTo(m.collectionRewardGot, CfgManager::GetCfgList<CollectionHouseCfg>().size());
    PlayerPrefsManager::Save();
}

// ---- games ----

bool MemoryProxy::IsGameUnlock(int gameId) {
    return At(info().gameUnlockState, gameId - 1);
}

void MemoryProxy::SetGameUnlock(int gameId) {
    Mark(info().gameUnlockState, gameId - 1, "game", gameId);
}

// Level 1 marks B and A; -1 marks none and still opens the game; a level above 2 is cut to 2. With
// three entries for each game, a missing one shows at the first grade, so the early return leaves
// nothing half marked.
void MemoryProxy::SetGameScoreLevelUnlock(int gameId, int level) {
    MemoryInfo& m = info();
    for (int i = 0; i <= std::min(level, kGrades - 1); ++i) {
        long k = GradeIndex(gameId, i);
        if (k < 0 || k >= static_cast<long>(m.gameScoreUnlockState.size())) {
            engine::Log::Warning("MemoryProxy: game " + std::to_string(gameId) + " grade " +
                                 std::to_string(i) + " has no entry; nothing recorded");
            return;
        }
        m.gameScoreUnlockState[static_cast<size_t>(k)] = true;
    }
    // The flags are set before the event, so a listener such as MemoryPart::RefreshRed reads the
    // new grade.
    SetGameUnlock(gameId);
    ListenerManager::Trigger(GEventType::RefreshGameLevel);
    PlayerPrefsManager::Save();
    TaskProxy::CheckCompleted(TaskType::Task12);
}

bool MemoryProxy::GetGameScoreLevelUnlockState(int gameId, int level) {
    return At(info().gameScoreUnlockState, GradeIndex(gameId, level));
}

bool MemoryProxy::GetGameScoreGotState(int gameId, int level) {
    return At(info().gameScoreRewardGot, GradeIndex(gameId, level));
}

void MemoryProxy::SetGameScoreGot(int gameId, int level) {
    // The flag goes in before the event for the same reason as a new grade. ClaimGrade relies on
    // the save at the end and makes none of its own.
    Mark(info().gameScoreRewardGot, GradeIndex(gameId, level), "game grade of game", gameId);
    ListenerManager::Trigger(GEventType::RefreshGameLevel);
    PlayerPrefsManager::Save();
}

bool MemoryProxy::GetGameItemLevelState(int gameId, int level) {
    return GetGameScoreLevelUnlockState(gameId, level) && !GetGameScoreGotState(gameId, level);
}

// Walks upward and keeps the last hit, so the highest reached grade wins even if a lower one is
// unset.
int MemoryProxy::GetGameMaxLevel(int gameId) {
    int best = kLevelX;
    for (int level = 0; level < kGrades; ++level) {
        if (GetGameScoreLevelUnlockState(gameId, level)) best = level;
    }
    return best;
}

// ---- photo walls and collection houses ----

bool MemoryProxy::GetIsItemUnlock(int itemId) {
    return ItemProxy::GetItemNum(itemId) > 0;
}

int MemoryProxy::OwnedCount(const std::vector<int>& itemIds) {
    return static_cast<int>(std::count_if(itemIds.begin(), itemIds.end(), &GetIsItemUnlock));
}

bool MemoryProxy::IsPhotoWallUnlock(int wallId) {
    const PhotoWallCfg* row = CfgManager::GetCfg<PhotoWallCfg>(wallId, false);
    return row && AllOwned(row->PhotoId);
}

bool MemoryProxy::CollectionHouseComplete(int houseId) {
    const CollectionHouseCfg* row = CfgManager::GetCfg<CollectionHouseCfg>(houseId, false);
    return row && AllOwned(row->ItemId);
}

// A query with a side effect: the task check runs on each call, whatever the answer is.
bool MemoryProxy::IsCollectionHouseUnlock(int houseId) {
    bool complete = CollectionHouseComplete(houseId);
    TaskProxy::CheckCompleted(TaskType::Task11);
    return complete;
}

bool MemoryProxy::isPhotoWallRewardClick(int wallId) {
    return At(info().phtoWallRewardGot, wallId - 1);
}

void MemoryProxy::SetPhotoWallRewardClick(int wallId) {
    Mark(info().phtoWallRewardGot, wallId - 1, "photo wall", wallId);
}

bool MemoryProxy::isHouseRewardClick(int houseId) {
    return At(info().collectionRewardGot, houseId - 1);
}

void MemoryProxy::SetHouseRewardClick(int houseId) {
    Mark(info().collectionRewardGot, houseId - 1, "collection house", houseId);
}

bool MemoryProxy::IsPhotoUnlcokById(int wallId) {
    return IsPhotoWallUnlock(wallId) && !isPhotoWallRewardClick(wallId);
}

// Tests the pieces directly and not through IsCollectionHouseUnlock, so the red dots can ask about
// each house without starting a task check.
bool MemoryProxy::IsCollectionUnlockById(int houseId) {
    const CollectionHouseCfg* row = CfgManager::GetCfg<CollectionHouseCfg>(houseId, false);
    return row && AllOwned(row->ItemId) && !isHouseRewardClick(houseId);
}

bool MemoryProxy::IsItemFirstClick(int itemId) {
    const std::vector<int>& ids = info().itemFirstClick;
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

// Does not look for the id first, so the caller must; ClaimFirstClick does, and it saves
// afterwards.
void MemoryProxy::SetItemFirstClick(int itemId) {
    info().itemFirstClick.push_back(itemId);
    ListenerManager::Trigger(GEventType::PhotoFirstClick);
}

bool MemoryProxy::IsPhotoFirstClickById(int wallId) {
    const PhotoWallCfg* row = CfgManager::GetCfg<PhotoWallCfg>(wallId, false);
    return row && AnyPending(row->PhotoId);
}

bool MemoryProxy::IsCollectionirstClickById(int houseId) {
    const CollectionHouseCfg* row = CfgManager::GetCfg<CollectionHouseCfg>(houseId, false);
    return row && AnyPending(row->ItemId);
}

// Collected wall by wall, so an owned item listed on two walls appears twice.
std::vector<int> MemoryProxy::GetAllUInlockPictureWallItem() {
    std::vector<int> owned;
    for (const PhotoWallCfg* row : CfgManager::GetCfgList<PhotoWallCfg>())
        std::copy_if(row->PhotoId.begin(), row->PhotoId.end(), std::back_inserter(owned), &GetIsItemUnlock);
    return owned;
}

std::vector<int> MemoryProxy::GetAllUnlockCollectionItem() {
    std::vector<int> owned;
    for (const CollectionHouseCfg* row : CfgManager::GetCfgList<CollectionHouseCfg>())
        std::copy_if(row->ItemId.begin(), row->ItemId.end(), std::back_inserter(owned), &GetIsItemUnlock);
    return owned;
}

// ---- red dots ----

bool MemoryProxy::IsAnyGameRed() {
    for (const GameCfg* row : CfgManager::GetCfgList<GameCfg>()) {
        for (int level : {1, 0, 2}) {
            if (GetGameItemLevelState(row->Id, level)) return true;
        }
    }
    return false;
}

// A full recall value lights the dot only once some game is open.
bool MemoryProxy::IsRewallMaxAndGameUnlock() {
    if (!RoleProxy::IsRewallMax()) return false;
    const std::vector<bool>& open = info().gameUnlockState;
    return std::find(open.begin(), open.end(), true) != open.end();
}

bool MemoryProxy::IsAnyPhotoUnlock() {
    for (const PhotoWallCfg* row : CfgManager::GetCfgList<PhotoWallCfg>()) {
        if (IsPhotoUnlcokById(row->Id)) return true;
    }
    return false;
}

bool MemoryProxy::IsAnyPhotoFirstClick() {
    for (const PhotoWallCfg* row : CfgManager::GetCfgList<PhotoWallCfg>()) {
        if (AnyPending(row->PhotoId)) return true;
    }
    return false;
}

bool MemoryProxy::IsAnyCollectionUnlock() {
    for (const CollectionHouseCfg* row : CfgManager::GetCfgList<CollectionHouseCfg>()) {
        if (IsCollectionUnlockById(row->Id)) return true;
    }
    return false;
}

bool MemoryProxy::IsAnyCollectionFirstClick() {
    for (const CollectionHouseCfg* row : CfgManager::GetCfgList<CollectionHouseCfg>()) {
        if (AnyPending(row->ItemId)) return true;
    }
    return false;
}

// The scans stop at the first reason found, so with no dot to show all six run to their end.
bool MemoryProxy::IsAnyRed() {
    return IsAnyGameRed() || IsRewallMaxAndGameUnlock() || IsAnyPhotoUnlock() || IsAnyPhotoFirstClick() ||
           IsAnyCollectionUnlock() || IsAnyCollectionFirstClick();
}

// ---- recall value ----

int MemoryProxy::RecallMax() {
    // A missing table value gives 0, and VideoRecallAmount is then 0 as well.
    return CfgManager::GetDisorderlyValue(DisorderlyType::RecallValueMax, 0).value_or(0);
}

// A maximum of 50 and 25 percent give 12.5, cut to 12.
int MemoryProxy::VideoRecallAmount() {
    float max = static_cast<float>(RecallMax());
    float percent =
        static_cast<float>(CfgManager::GetDisorderlyValue(DisorderlyType::RecallValueMax, 1).value_or(0));
    return static_cast<int>(max * percent / 100.0f);
}
