#pragma once
// Registration of the characters feature (see README.md in this folder).

class CharactersFeature {
public:
    static void Register();
    static void Reset();
};
