#pragma once
// Registration of the travel feature (see README.md in this folder).

class TravelFeature {
public:
    static void Register();
};
