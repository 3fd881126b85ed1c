/*
 * Lays out the losses and points of a battle and names its outcome. The tallies are fetched once
 * and fill two columns for each side, one of losses and one of points. Below them the thresholds
 * stand beside the result, where the same margin is printed and given to outcomeText, so the two
 * agree.
 */
#include "game/info/victory_dialog.h"

namespace dunmarch {
namespace {

void addValue(Controls& place, const char* label, const HeapString& value) {
    place.field(label).label(value, label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void addLosses(Controls column, const LossTallies::Table& table, Side side, const char* suffix) {
    using enum StrengthCategory;
    const auto add = [&](const char* kind, int value) {
        // The joined label is a temporary that lasts until addValue returns, so its c_str() is
        // valid throughout the call.
        addValue(column, joinText(kind, suffix).c_str(), joinText(value));
    };
    add("Men", table[Men][side]);
    add("Gun", table[Guns][side]);
    add("Vehicle", table[Vehicles][side]);
    // Turrets and ships share one line: 2 and 1 show as 3.
    add("Naval", table[Turrets][side] + table[Ships][side]);
    add("Air", table[Planes][side]);
}

}  // namespace

HeapString outcomeText(const ScenarioLayer& battle, int points) {
    const auto [majorDefeat, minorDefeat, minorVictory, majorVictory] = battle.victoryThresholds;
    const char* side = sideName(battle.firstSide);
    // The thresholds themselves count, and major is tested before minor, which would otherwise
    // hide it. With thresholds of -50, -20, 20 and 50, -50 is a major defeat, -20 a minor one, 0 a
    // draw and 20 a minor victory.
    if (points <= majorDefeat) return formatText("%s Major Defeat", side);
    if (points <= minorDefeat) return formatText("%s Minor Defeat", side);
    if (points >= majorVictory) return formatText("%s Major Victory", side);
    return points >= minorVictory ? formatText("%s Minor Victory", side) : "Draw";
}

VictoryDialog::VictoryDialog(QWidget* parent, const GameState& battle)
    : Dialog(parent, "VictoryDialog", "Victory Dialog", Buttons::OkHelp) {
    const LossTallies tallies = battle.lossPointTables();
    for (const Side side : bothSides) {
        Controls columns = body().group(withoutMnemonics(sideName(side)) + " Losses").row();
        addLosses(columns.column(), tallies.losses, side, " Losses");
        columns.layout()->addSpacing(32);
        addLosses(columns.column(), tallies.lossPoints, side, " Point Loss");
    }

    Controls bottom = body().row();
    Controls levels = bottom.group("Victory Values");
    // The names must keep the order of victoryThresholds, as they are matched by index.
    constexpr std::array levelNames{"Major Defeat", "Minor Defeat", "Minor Victory", "Major Victory"};
    for (std::size_t i = 0; i < levelNames.size(); ++i) {
        addValue(levels, levelNames[i], joinText(battle.victoryThresholds[i]));
    }

    Controls result = bottom.group("Result");
    const int points = battle.victoryMargin();
    addValue(result, "First Side", sideName(battle.firstSide));
    addValue(result, "Objective Points", joinText(battle.objectivePoints()));
    addValue(result, "Total Points", joinText(points));
    addValue(result, "Outcome", outcomeText(battle, points));
}

}  // namespace dunmarch
