#pragma once
// Registration of the jobs feature (see README.md in this folder).

class JobsFeature {
public:
    static void Register();
    static void Reset();
};
