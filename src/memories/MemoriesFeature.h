#pragma once
// Registration of the memories album feature (see README.md in this folder).

class MemoriesFeature {
public:
    static void Register();
    static void Reset();
};
