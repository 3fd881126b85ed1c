#pragma once

namespace dunmarch {

/// What tunes the computer opponent's movement. All but the search radius are distances from the enemy, in hexes.
struct AiParameters {
    /// The defaults, with the first three values taken from "main.ai" as far as that file has them.
    AiParameters();

    /// A unit stops approaching here.
    int standOffDistance = 3;
    /// A unit counts as within reach of the enemy; a high HQ comes no closer.
    int reachDistance = 8;
    /// Of the square that is searched for the nearest occupied hex when an order's posture is decided.
    int postureSearchRadius = 10;
    /// How far Broken units, threatened HQs and recon units fall back.
    int retreatDistance = 5;
    /// A unit this close stops digging in.
    int stopDiggingDistance = 5;
    /// A unit this close never starts digging in, and one this far always does.
    int neverDigDistance = 10;
    int alwaysDigDistance = 20;
    /// Units leave Rail Mode this close.
    int detrainDistance = 10;
};

}  // namespace dunmarch
