/*
 * Builds the localised sentence about the next step of a character's reward. RoleViewLine works
 * the step out from the open rooms or the current favour, while PlacedPreview and IsLastTier go by
 * the tier RoleRewardProxy gives. Without a reward row the sentences are empty and IsLastTier is
 * false.
 */
#include "characters/PartnerRewardText.h"

#include <vector>

#include "characters/CharactersTexts.h"
#include "characters/RoleRewardProxy.h"
#include "config/CfgManager.h"
#include "state/ContentFormat.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"

namespace {

std::string Text(int id, const std::vector<std::string>& args) {
    return ContentFormat::Format(CfgManager::GetLanguage(id), args);
}

std::string RoomName(int roomId) {
    const BuildRoomCfg* room = CfgManager::GetCfg<BuildRoomCfg>(roomId, false);
    return room ? CfgManager::GetLanguage(room->name) : std::to_string(roomId);
}

// Searches from the back, so a closed room before an open one does not count: open, closed, open
// gives 2. No open room, or an empty list, gives -1.
int LastOpenRoom(const RoleRewardCfg& row) {
    for (size_t k = row.Condition1.size(); k-- > 0;)
        if (StateHooks::RoomOpen(row.Condition1[k])) return static_cast<int>(k);
    return -1;
}

std::string AtMost() {
    return CfgManager::GetLanguage(CharactersTexts::kRewardAtMost);
}

}  // namespace

namespace PartnerRewardText {

std::string RoleViewLine(int roleId) {
    const RoleRewardCfg* row = RoleRewardProxy::GetRow(roleId);
    if (!row) return "";
    if (roleId == RoleProxy::AmuRoleId) {
        int k = LastOpenRoom(*row);
        // k + 1 is the next room to open. With three rooms, -1 leads to index 0 and 2 leads to 3,
        // which is past the end and means finished.
        if (k + 1 >= static_cast<int>(row->Condition1.size())) return AtMost();
        return Text(CharactersTexts::kRoleRoomHint, {RoomName(row->Condition1[static_cast<size_t>(k + 1)])});
    }
    if (row->Condition1.empty() || row->Condition2.empty()) return "";
    int favour = RoleProxy::GetAtt(static_cast<AttType>(row->Condition1[0]));
    if (favour >= row->Condition2.back()) return AtMost();
    // Finds the first threshold above the favour. With 10, 20, 30 and a favour of 10 the sentence
    // names 20, since a threshold just reached is passed over.
    int next = row->Condition2[0];
    for (int v : row->Condition2) {
        if (v > favour) {
            next = v;
            break;
        }
    }
    return Text(CharactersTexts::kRoleFavorHint, {std::to_string(next)});
}

bool IsLastTier(int roleId) {
    const RoleRewardCfg* row = RoleRewardProxy::GetRow(roleId);
    if (!row) return false;
    // Tiers count from 0, so with three entries tier 2 is the last.
    int k = RoleRewardProxy::GetTier(roleId);
    if (row->Type == static_cast<int>(RoleRewadType::Favor)) return k + 1 == static_cast<int>(row->Condition2.size());
    if (row->Type == static_cast<int>(RoleRewadType::Room)) return k + 1 == static_cast<int>(row->Condition1.size());
    return false;
}

std::string PlacedPreview(int roleId) {
    const RoleRewardCfg* row = RoleRewardProxy::GetRow(roleId);
    if (!row) return "";
    if (IsLastTier(roleId)) return AtMost();
    int k = RoleRewardProxy::GetTier(roleId);
    if (row->Type == static_cast<int>(RoleRewadType::Favor) && k >= 0)
        return Text(CharactersTexts::kPlacedFavorHint,
                    {CfgManager::GetRoleName(roleId), std::to_string(row->Condition2[static_cast<size_t>(k)])});
    // The last tier was answered above, so k + 1 stays inside the list; tier -1 names the first
    // room.
    if (row->Type == static_cast<int>(RoleRewadType::Room))
        return Text(CharactersTexts::kPlacedRoomHint, {RoomName(row->Condition1[static_cast<size_t>(k + 1)])});
    return "";
}

}  // namespace PartnerRewardText
