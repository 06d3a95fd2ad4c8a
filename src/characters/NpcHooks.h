#pragma once
// What the characters ask of features that sit beside them (the party) and the tutorial values
// they walk by. Each answering feature sets its entries; an empty entry answers as a missing
// feature: nobody is held by a party.

#include <functional>
#include <string>

struct NpcHooks {
    static inline std::function<bool(int roleId)> isPartyNpc;  // PartyProxy.IsPartyNpc

    // The tutorial's walk: the three spots (empty: the house document's guide spots, else
    // "Guide_TG_1" to "Guide_TG_3"), the camera size of the opening walk and the wait at its turns.
    static inline std::string guideTGPos[3];
    static inline float cameraOrthographicSize = 5;
    static inline float waitTime = 1;

    static bool IsPartyNpc(int roleId) { return isPartyNpc && isPartyNpc(roleId); }
    static std::string GuideTGPos(int index);  // index 1 to 3

    static void Reset() {
        isPartyNpc = nullptr;
        for (std::string& s : guideTGPos) s.clear();
        cameraOrthographicSize = 5;
        waitTime = 1;
    }
};
