#pragma once
// Registration of the player-state models (see README.md in this folder): their Inits in the boot's
// order, the attribute regeneration tick, the day-reset refills, the start-button call, the debug
// shortcuts, the values the UI frame asks of them, and the house model's economy calls.

class StateFeature {
public:
    static void Register();
    // Points HouseProxy::sink's limit, cost, bundle, item and reward-popup calls at these models, and
    // its task and tutorial calls at the StateHooks entries that the task and tutorial models set.
    static void ConnectHouse();
    static void Reset();
};
