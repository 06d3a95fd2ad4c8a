#pragma once
// The load-time range check of the records the daily-activity models own: the gacha, the
// prize-lottery activity, the sign-in board, the online time and the party (see
// core/save/SaveCheck.h).

class LiveopsRecordCheck {
public:
    static void Register();  // adds the check to the load step (LiveopsFeature's registration)
};
