#pragma once

#include "ai/game_state.h"
#include "platform/dialog.h"

namespace dunmarch {

/// "Israeli Minor Victory", "Draw" and so on. Defeat is tested first.
HeapString outcomeText(const ScenarioLayer& battle, int points);

/// The losses, the points and the outcome, as they stand.
class VictoryDialog : public Dialog {
public:
    VictoryDialog(QWidget* parent, const GameState& battle);

protected:
    /// Aside, clear of the victory picture's headline.
    void onInitDialog() override { positionAtThreeQuarters(); }
};

}  // namespace dunmarch
