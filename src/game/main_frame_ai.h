#pragma once

#include <QElapsedTimer>
#include <memory>

#include "ai/play/ai_step.h"
#include "game/ai/combat_reporter.h"
#include "playmodes/main_frame_mode.h"

namespace dunmarch {

class AIDialog;

/// The A/I menu, and the loop that lets the computer act one action at a time: each is shown in the `AIDialog` and
/// carried out when that is confirmed, by the player or by its timer.
class MainFrameAI : public MainFrameMode {
public:
    MainFrameAI();
    ~MainFrameAI() override;

    /// Goes on from the current step to the next action.
    void runAISteps();
    void runIfAiToMove();
    void onActivateAI();
    void onActivateAIMovement() { activateStep(AiStep::MovementOnly); }

    void forgetFormerBattle() override;
    bool endPhase(bool record) override;

    CombatReporter combatReporter{*this};
    /// What an action sets off: opportunity and AA fire, mines, interdiction, deception. Its checks show, record and
    /// report what happens.
    FollowUp followUp{gameState, combatReporter};

protected:
    void createModelessDialogs() override;
    void setStartStep() { aiStep = startStep(gameState); }
    /// This is the one computer that starts and ends the current phase.
    bool runsThePhase() const { return hasCommandControl() || isPbemLocal(); }
    /// Sounds and records it. `position` is the aircraft's in `airUnits`.
    void announceInterception(int position, Interceptor interceptor);

private:
    /// What the dialog shows, and so what confirming it means.
    enum class AiDialogState { ResultShown, ActionShown, CompletedShown };

    // ai/ai_menu.cpp
    void bindSideCommands(Side side, Command manual, Command automatic, Command withFog);
    void setControl(Side side, Control control, bool fog);
    void onSetAdvantage();
    bool mayActivateAi();
    void activateStep(AiStep step);
    void onViewAiOrders();
    void showAiOrderOf(const OobEntry* organization);
    bool deleteAiOrder(const OobEntry& organization);

    // ai/step_loop.cpp
    bool chooseAction();
    bool chooseFire();
    bool chooseAirMission();
    bool chooseAssault();
    bool aiMoveStep();
    void recordMove(const MoveAction& move);
    void showMove(const MoveAction& move);
    void showInDialog(AiDialogState state, const HeapString& text, bool cancelEnabled = true);
    void onActionConfirmed();
    void onActionCancelled();
    void executeAIAction();
    void executeFire();
    void executeAirMission();
    void executeAssault();
    /// Reports that `work` shows belong to the dialog, and keep its pace.
    void withDialogReports(const std::function<void()>& work);
    void showHiddenProgress();

    std::unique_ptr<AIDialog> aiDialog;
    AiDialogState dialogState = AiDialogState::CompletedShown;
    AiStep aiStep = AiStep::PreparationFire;
    /// Where the action is: the firer, the target of an air mission, or the defenders.
    HexCoord aiHex = noHex;
    AirMissionChoice airMission;
    QElapsedTimer sinceLastRedraw;
};

}  // namespace dunmarch
