#pragma once

#include <memory>

#include "game/main_frame_info.h"

namespace dunmarch {

class SoundPictureDialog;

/// The way from one phase to the next, with its questions, reports and strategy decisions, and the end of the battle.
class MainFrameTurn : public MainFrameInfo {
public:
    MainFrameTurn();
    ~MainFrameTurn() override;

    bool endPhase(bool record) override;
    bool beginPhase() override;
    bool onBattleLoaded() override;

protected:
    /// Saves the turn file once the local part of an e-mail turn is over.
    void endEmailTurn();

private:
    void onNextTurnPhase();
    bool confirmAdvance();
    void autoSaveAndClear();
    HeapString startPhaseHere();
    bool showPhaseResults(const HeapString& report);
    void setMoveModeForPhase();
    void runStrategyDecisions();
    StrategyTaken askStrategy(const StrategyDecision& decision);
    void endBattle();
    void showVictoryScreen();

    std::unique_ptr<SoundPictureDialog> victoryScreen;
};

}  // namespace dunmarch
