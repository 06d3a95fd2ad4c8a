#pragma once
// Cross checks of the house documents against the loaded tables, run by CI (tools/housegen
// --validate) and by the scene loader before it builds:
// - every interaction spot id (SenceInteraction IcId), character resource (Role Resource), tutorial
//   spot and the party's exit spot "10001" names a spot, and an interaction spot's part exists;
// - every BuildParts row has exactly one part actor, in the template of its own room;
// - room door pairs are symmetric and name door actors that exist;
// - every floor has a floor door;
// - every housework part (BuildInteractive row) has its housework clip node;
// - no duplicate spot or door names, rooms or floors, and no duplicate skin sub-ids in a room;
// - every id the code names exists: floors 1 to 5, rooms 1, 2, 3 and 999, parts 101001, 101005 and
//   the tutorial's part.
// Each problem is one line naming the document, the entry and the rule.

#include <string>
#include <vector>

#include "house/HouseDoc.h"

namespace house {

class HouseValidator {
public:
    static std::vector<std::string> Validate(const HouseDoc& doc);
};

}  // namespace house
