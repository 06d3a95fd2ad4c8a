#pragma once
// Registration of the live operations feature (see README.md in this folder).

class LiveopsFeature {
public:
    static void Register();
    static void Reset();
};
