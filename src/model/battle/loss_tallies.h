#pragma once

#include "model/base/side.h"
#include "model/oob/unit_kinds.h"

namespace dunmarch {

/// What each side has lost: `losses[StrengthCategory::Men][side]`.
struct LossTallies {
    using Table = PerStrengthCategory<PerSide<int>>;

    /// Steps of strength; under turrets, whole units.
    Table losses;
    /// The steps times the value of the unit that lost them.
    Table lossPoints;

    bool operator==(const LossTallies&) const = default;
};

}  // namespace dunmarch
