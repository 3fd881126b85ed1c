#pragma once

#include "model/oob/oob_entry.h"

namespace dunmarch {

/// The entry's line in the tree: a unit's name with all its values, or an organization's with its total strength.
HeapString entryLabel(const OobEntry& entry);

/// "3", or "3/10" with a minimum range.
HeapString rangeText(int range, int minRange);

}  // namespace dunmarch
