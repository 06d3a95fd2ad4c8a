#pragma once
// Registration of the progress feature: tasks, the tutorial, random events, the dialogue player and
// the opening comic (see README.md in this folder).

class ProgressFeature {
public:
    static void Register();
    static void Reset();

private:
    static void RegisterGuide();
};
