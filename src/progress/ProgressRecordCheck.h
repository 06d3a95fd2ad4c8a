#pragma once
// The load-time range check of the task records (see core/save/SaveCheck.h).

class ProgressRecordCheck {
public:
    static void Register();  // adds the check to the load step (ProgressFeature's registration)
};
