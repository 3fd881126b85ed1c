/*
 * Records what one side knows of a hex, with noteSighting as the gate through which that knowledge
 * can grow but not shrink.
 */
#include "rules/contact_spotting_layer.h"

namespace dunmarch {

void ContactSpottingLayer::markSpotted(HexCoord hex, Side side) {
    const Side spotter = sideOrMover(side);
    const bool identifies = !isPhased() || !sidePlaysUnderFog(otherSide(spotter));
    noteSighting(hex, spotter, identifies ? SpotState::Identified : SpotState::Unidentified);
}

void ContactSpottingLayer::spotAdjacentEnemies(HexCoord hex, Side side) {
    const Side spotter = sideOrMover(side);
    for (auto [direction, next] : map.neighbors(hex)) {
        if (occupyingSide(next) == otherSide(spotter)) markSpotted(next, spotter);
    }
}

bool ContactSpottingLayer::noteSighting(HexCoord hex, Side side, SpotState state) {
    SpotState& known = spotted[side][hex];
    // Identified replaces either other state, while Unidentified replaces only NotSeen, so a vague
    // report cannot undo an earlier identification.
    const bool isNews = state != known && (state == SpotState::Identified || known == SpotState::NotSeen);
    if (isNews) known = state;
    return isNews;
}

}  // namespace dunmarch
