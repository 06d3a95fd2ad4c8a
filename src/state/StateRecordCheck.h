#pragma once
// The load-time range check of the records the player-state models own: the purse, the vitality,
// the inventory, the role sheet, the house and the currency counters (see core/save/SaveCheck.h).

class StateRecordCheck {
public:
    static void Register();  // adds the check to the load step (StateFeature's registration)
};
