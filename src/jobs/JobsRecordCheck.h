#pragma once
// The load-time range check of the records the jobs models own: the running job, the idle income,
// the secretary and the promote course (see core/save/SaveCheck.h).

class JobsRecordCheck {
public:
    static void Register();  // adds the check to the load step (JobsFeature's registration)
};
