#pragma once
// Registration of the progress feature: tasks and achievements (see README.md in this folder).

class ProgressFeature {
public:
    static void Register();
    static void Reset();
};
