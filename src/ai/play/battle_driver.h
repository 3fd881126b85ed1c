#pragma once

#include <chrono>

#include "ai/play/ai_step.h"
#include "ai/play/follow_up.h"

namespace dunmarch {

/// Plays a battle without a window, the computer on both sides, as the game's own step loop would.
class BattleDriver {
public:
    enum class Progress {
        GoesOn,
        BattleOver,
        /// The computer went on acting for longer than any phase can take.
        Stuck,
    };
    using Duration = std::chrono::steady_clock::duration;

    /// Makes a manual side automatic; its fog of war stays as it is.
    explicit BattleDriver(GameState& playedBattle);

    /// Plays the current phase to its end, and starts the next.
    Progress playPhase();
    /// Up to the start of the next turn.
    Progress playTurn();

    /// Of the actions and phase starts so far.
    Duration slowestStep() const { return slowest; }

private:
    int actionLimit() const;
    /// False when the step has nothing more to do.
    bool act(AiStep step);
    bool move();
    bool fire(AiFireMode mode);
    bool flyMission();
    bool assault();
    bool advancePhase();

    template <class Work>
    bool timed(Work work);

    GameState& battle;
    FollowUpObserver nobody;
    FollowUp followUp{battle, nobody};
    Duration slowest{};
};

/// Combined units count as one.
int countUnitsOnMap(const ScenarioLayer& battle);

}  // namespace dunmarch
