#pragma once

#include <string>

#include "state/groups/community.h"

namespace dollvane::community {

// The feed is two texts, each of fields joined by broken bars. Whatever a text lacks reads as empty or 0.

/// Reads `savefeat`: the two boards' dates, 30 weekly records, 30 creators' records and their 30 links.
void importfeatdb(CommunityFields& fields);

/// Reads `savegift`: a count, then that many gifts of seven fields joined by bars. The count is held to the gifts that
/// are there. A gift whose gems are not a whole number from 1 to 1,000,000 pays nothing.
void importgiftdb(CommunityFields& fields);

/// Whether the two texts would come back from the save store as they are.
bool fitsCache(const std::string& featured, const std::string& gifts);

}  // namespace dollvane::community
