/*
 * Fills the small cells of a party entry from ids: a table lookup for the cost icon, a fixed name
 * list for the heads.
 */
#include "liveops/PartyCells.h"

#include "config/CfgManager.h"
#include "engine/ui/Text.h"
#include "state/EconomyTypes.h"
#include "ui/frame/UIHelper.h"

void PartyCostItem::SetData(int consumeType, int id, int amount) {
    int itemId = consumeType == static_cast<int>(ConsumeType::Att) ? id + 100 : id;
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(itemId, false);
    // Without an item row the cell keeps its former icon and amount.
    if (!cfg) return;
    UIHelper::SetImage(Icon, std::string(UIHelper::ItemIconPath) + cfg->itemIcon);
    if (NumText) NumText->SetText(std::to_string(amount));
}

void PartyPGItem::SetData(int roleId, int value) {
    // Role ids start at 1, so role 1 takes name 0. Outside 1 to 6 the head stays as it was, but
    // the number is still written.
    if (roleId >= 1 && roleId <= 6)
        UIHelper::SetImage(HeadIcon, std::string("Assets/AddressableAsset/Views/RoleView/Textures/") + kResName[roleId - 1]);
    if (NumText) NumText->SetText(std::to_string(value));
}
