/*
 * Writes the route and text of what the computer's units did, with no more detail than the
 * opponent may have. A move is told in two halves around the real movement: beginMove() describes
 * the units while they still stand in the first hex, and endMove() adds the destination when the
 * route is complete.
 */
#include "ai/movement/action_writer.h"

namespace dunmarch {
namespace {

MoveAction describe(const AiAnalysisLayer& battle, const char* what, const char* hiddenText, HexCoord hex,
                    Selection positions) {
    MoveAction action;
    action.route = {hex};
    action.positions = positions.toPositions();
    // Route and positions are already filled in, so callers get them even when the text hides the
    // units.
    if (!battle.isVisibleToOpponent(hex)) {
        action.text = hiddenText;
        return action;
    }

    action.text = what + hexAtText(hex) + "\n";
    if (battle.sidePlaysUnderFog(battle.ownSide())) return action;
    for (const HexUnit& unit : battle.selectedUnits(hex, positions))
        action.text += "     " + battle.unitText(unit, hex, ReportReader::Owner) + "\n";
    return action;
}

}  // namespace

MoveAction actionInPlace(const AiAnalysisLayer& battle, const char* what, HexCoord hex, Selection positions) {
    return describe(battle, what, hiddenMoveText, hex, positions);
}

MoveAction beginMove(const AiAnalysisLayer& battle, HexCoord hex, Selection positions) {
    return describe(battle, "Moving units", "Moving units at unknown location\n", hex, positions);
}

void endMove(AiAnalysisLayer& battle, MoveAction& move) {
    const HexCoord hex = move.lastHex();
    // Comes before the visibility test, so that the text goes by what the opponent sees after the
    // arrival.
    battle.spotHex(hex);
    move.text += "to hex";
    move.text += battle.isVisibleToOpponent(hex) ? hexAtText(hex) : HeapString(" at unknown location");
}

MoveAction moveInPlace(AiAnalysisLayer& battle, HexCoord hex, Selection positions) {
    MoveAction move = beginMove(battle, hex, positions);
    endMove(battle, move);
    return move;
}

}  // namespace dunmarch
