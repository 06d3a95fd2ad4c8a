#pragma once
// Registration of the job, idle-income and secretary models (see README.md in this folder): their
// travel-tick steps, the clock-read catch-up, the secretary's job pulse, the answers the economy
// rules and the condition texts ask of them, and the debug panel's idle-income shortcut; and of the
// promote and housework models: their game-tick and day-reset slots, the promote's clock-read
// catch-up and secretary pulse, and the promote tab.

class JobsFeature {
public:
    static void Register();
    static void Reset();
};
