#pragma once
// The state of a decoration cell of the dress-up window and its action button: what the cell
// shows and what a tap on the button does (nothing in Wear).

#include <string>

#include "characters/DecorateProxy.h"
#include "config/CfgManager.h"
#include "state/ItemProxy.h"

enum class DecorateFuncType { Get = 0, Mix = 1, Change = 2, Wear = 3 };

struct DecorateCellState {
    DecorateFuncType type = DecorateFuncType::Get;
    bool dot = false;        // the cell's and the button's red point
    bool buttonShown = true;
    std::string buttonText;  // "换装", "合成" or "获得"

    // `worn` is the worn test of the cell (IsRoleWear or IsRoomWear, the staged choice first).
    static DecorateCellState Of(int decorateId, bool worn) {
        DecorateCellState s;
        if (ItemProxy::GetItemNum(decorateId) > 0) {
            s.type = worn ? DecorateFuncType::Wear : DecorateFuncType::Change;
            s.dot = DecorateProxy::IsNewGet(decorateId);
        } else {
            const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(decorateId, false);
            bool enough = cfg && cfg->itemValue.size() >= 2 && ItemProxy::GetItemNum(cfg->itemValue[0]) >= cfg->itemValue[1];
            s.type = enough ? DecorateFuncType::Mix : DecorateFuncType::Get;
            s.dot = enough;
        }
        s.buttonShown = s.type != DecorateFuncType::Wear;
        if (s.type == DecorateFuncType::Change) s.buttonText = "换装";
        if (s.type == DecorateFuncType::Mix) s.buttonText = "合成";
        if (s.type == DecorateFuncType::Get) s.buttonText = "获得";
        return s;
    }
};
