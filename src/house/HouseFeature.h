#pragma once
// The house feature's registration: the building windows and their reset.

class HouseFeature {
public:
    static void Register();
    static void Reset();
};
