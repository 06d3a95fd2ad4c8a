#pragma once
// Registration of the job, idle-income and secretary models (see README.md in this folder): their
// travel-tick steps, the clock-read catch-up, the secretary's job pulse, the answers the economy
// rules and the condition texts ask of them, and the debug panel's idle-income shortcut.

class JobsFeature {
public:
    static void Register();
    static void Reset();
};
