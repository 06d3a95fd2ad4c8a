#pragma once
// The inventory: how many of each item the player holds, over UserData::itemList (the order in which
// items were first gained). It is the one entry point through which items are gained or lost; the
// two coin items go to money and diamond instead of being held. An entry exists only while its count
// is above 0. Two indexes are rebuilt at Init: by id, and by ItemType (ids in the order they entered).
//
// Events: GetNewItem [id] when an entry is made, ItemDelete [id] when one goes, ItemNumChanged [id]
// after every non-coin change with a non-zero amount (after the other two).

#include <vector>

#include "state/ItemType.h"

class ItemProxy {
public:
    static void Init();

    // Adds `num` (negative to take) of item `id`: nothing for 0 or an id without ItemCfg row; a coin
    // item changes money or diamond. Otherwise saves, raises ItemNumChanged, re-checks the item-state
    // tasks (types 8 to 10) and counts task type 22 with the signed amount, also when nothing was held.
    static void AddItem(int id, int num);
    static int GetItemNum(int id);  // 0 when not held
    // The ids held of one type, in index order (the index's own list: read it, do not keep it).
    static const std::vector<int>& GetIdListByType(int type);
    static const std::vector<int>& GetIdListByType(ItemType type) { return GetIdListByType(static_cast<int>(type)); }

    static void AddIdToTypeDic(int id, bool isNew);
    static void AddNewItem(int id, int num);
    static void DelteItem(int id);  // does not save; its caller does

    static void Reset();
};
