#pragma once

#include <optional>

#include "model/parameter_layer.h"

namespace dunmarch {

/// Why a line of sight does not arrive.
struct Obstruction {
    enum class Cause { Terrain, Units, LostTrack };

    Cause cause;
    /// `noHex` when the walk lost track of the line.
    HexCoord hex;
};

/// The straight line between the centres of two hexes that are not neighbours. A hex that it crosses can block it
/// alone; where it runs between two hexes, both must block.
class SightLine {
public:
    enum class Blockers { ShownUnits, AllUnits };

    SightLine(const ParameterLayer& field, HexCoord observer, HexCoord target, Blockers whichUnits);

    /// The one nearest to the observer.
    std::optional<Obstruction> firstObstruction() const;

private:
    std::optional<Obstruction> walkVertically() const;
    std::optional<Obstruction> walkHorizontally() const;
    std::optional<Obstruction> walkSectorBorder() const;
    std::optional<Obstruction> walkAcrossHexes(HexDirection heading) const;

    std::optional<Obstruction> hexBlocksSight(HexCoord hex) const;
    std::optional<Obstruction> pairBlocksSight(HexCoord first, HexCoord second) const;

    const ParameterLayer& battle;
    HexCoord from;
    HexCoord to;
    Blockers blockers;
    int length;
    /// In meters, from the observer to the target.
    int rise;
};

}  // namespace dunmarch
