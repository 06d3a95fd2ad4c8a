#pragma once
// The sentences that tell how a character's partner reward rises: the role window's line (green)
// and the partner-reward window's preview (yellow, with the name for a favour row). Both
// congratulate at the last tier.

#include <string>

namespace PartnerRewardText {

std::string RoleViewLine(int roleId);
std::string PlacedPreview(int roleId);
// The tier the partner-reward window shows is the last one.
bool IsLastTier(int roleId);

}  // namespace PartnerRewardText
