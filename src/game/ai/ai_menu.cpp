/*
 * Connects the menu commands for the computer player to the main window: who plays each side,
 * starting a run, its speed, the advantage value and the standing orders. A run starts by setting
 * `aiStep`, through `setStartStep` or directly in `activateStep`, and then calling `runAISteps`.
 * The action dialog answers through `onActionConfirmed` and `onActionCancelled`. Commands first
 * check whether the mode of play allows them, and refuse with a message if not.
 */
#include "game/ai/ai_dialog.h"
#include "game/ai/order_dialog.h"
#include "game/main_frame_ai.h"

namespace dunmarch {

MainFrameAI::MainFrameAI() {
    using enum Command;
    bindSideCommands(0, Side0Manual, Side0Automatic, Side0AutomaticWithFog);
    bindSideCommands(1, Side1Manual, Side1Automatic, Side1AutomaticWithFog);
    commands.bind(SetAdvantage, {this, &MainFrameAI::onSetAdvantage});
    commands.bind(ActivateAi, {this, &MainFrameAI::onActivateAI});
    commands.bind(ActivateAiFiring, [this] { activateStep(AiStep::FireOnly); });
    commands.bind(ActivateAiMovement, {this, &MainFrameAI::onActivateAIMovement});
    commands.bind(ViewAiOrders, {this, &MainFrameAI::onViewAiOrders});

    // The dialog is looked up when the key is used, not when it is bound, because
    // `createModelessDialogs` creates it after this constructor. Outside the computer's turn the
    // keys do nothing.
    const auto bindSpeedKey = [this](Command command, void (AIDialog::*change)()) {
        commands.bind(command, [this, change] {
            if (gameState.isAiToMove()) (*aiDialog.*change)();
        });
    };
    bindSpeedKey(AiRunHidden, &AIDialog::runHidden);
    bindSpeedKey(AiRunFaster, &AIDialog::runFaster);
    bindSpeedKey(AiRunNormalSpeed, &AIDialog::runNormalSpeed);
    bindSpeedKey(AiRunSlower, &AIDialog::runSlower);
}

// Defined here because destroying a `unique_ptr` to `AIDialog` needs the complete type.
MainFrameAI::~MainFrameAI() = default;

void MainFrameAI::createModelessDialogs() {
    MainFrameMode::createModelessDialogs();
    aiDialog = std::make_unique<AIDialog>(this);
    aiDialog->confirmCallback = {this, &MainFrameAI::onActionConfirmed};
    aiDialog->cancelCallback = {this, &MainFrameAI::onActionCancelled};
}

void MainFrameAI::forgetFormerBattle() {
    // An action still on show belongs to the old battle. Dismissing calls neither callback, so it
    // cannot be carried out in the new one.
    aiDialog->dismiss();
    setStartStep();
    MainFrameMode::forgetFormerBattle();
}

bool MainFrameAI::endPhase(bool record) {
    aiDialog->dismiss();
    return MainFrameMode::endPhase(record);
}

// --- Who plays

void MainFrameAI::bindSideCommands(Side side, Command manual, Command automatic, Command withFog) {
    const auto bind = [this, side](Command command, Control control, bool fog) {
        // A manual side is checked as manual whether or not it plays under fog; fog merely tells
        // the two automatic entries apart.
        const auto isChosen = [=, this] {
            return gameState.aiControlled[side] == control &&
                   (control == Control::Manual || gameState.sidePlaysUnderFog(side) == fog);
        };
        commands.bindChecked(
            command, [=, this] { setControl(side, control, fog); }, isChosen);
    };
    bind(manual, Control::Manual, false);
    bind(automatic, Control::Automatic, false);
    bind(withFog, Control::Automatic, true);
}

// In special modes a player may change just his own side, and not to automatic with fog. In
// single-player mode, making one side automatic turns an automatic opponent manual, unless
// continuous mode is armed, which lets the computer play both.
void MainFrameAI::setControl(Side side, Control control, bool fog) {
    if (!isSinglePlayerMode() && (fog || side != localSide)) {
        showRefusal("No A/I changes when special modes are being used");
        return;
    }
    // A hidden run may be under way, for the side as it was.
    if (aiDialog->isPending()) {
        // `dismiss` does not call back, so the cancellation is passed on by hand. This comes
        // before the change, while the run still matches the side's old control.
        aiDialog->dismiss();
        onActionCancelled();
    }
    if (control == Control::Manual) {
        gameState.setManual(side);
    } else {
        if (fog) {
            gameState.setAutomaticWithFog(side);
        } else {
            gameState.setAutomatic(side);
        }
        // A human opponent's side is left as he set it: making it manual would lift its fog.
        if (isSinglePlayerMode() && !continuousModeArmed && gameState.isAutomatic(otherSide(side))) {
            gameState.setManual(otherSide(side));
        }
    }
    markChanged();
    mapView->redrawAll();
    refreshCurrentHex();
    updateStatusBar();
    // Comes last, so that the run starts with the new control in force and the window brought up
    // to date. It does nothing if the computer is not to move.
    if (control == Control::Automatic) runIfAiToMove();
}

void MainFrameAI::onSetAdvantage() {
    AdvantageDialog dialog(this, gameState.lossAdjustment);
    if (!dialog.runModal()) return;
    // Tested after the dialog closes, so in special modes the value can still be looked at but not
    // changed.
    if (!isSinglePlayerMode()) {
        showRefusal("Advantage value cannot be changed during Special modes");
        return;
    }
    gameState.lossAdjustment = dialog.value();
    markChanged();
}

// --- Starting a run

bool MainFrameAI::mayActivateAi() {
    if (isReplaying()) {
        showRefusal("A/I invalid while in PBEM replay mode");
        return false;
    }
    if (!hasLocalControl() && !isPbemLocal()) {
        showRefusal("Invalid command while under Remote Control");
        return false;
    }
    clearBlockingHex();
    return true;
}

void MainFrameAI::onActivateAI() {
    if (!mayActivateAi()) return;
    // The command also works when a human plays the side to move. In that case the maps are
    // computed afresh before a movement run.
    if (!gameState.isAiToMove() && gameState.clock.phase == Phase::Movement) gameState.recomputeMaps();
    setStartStep();
    runAISteps();
}

void MainFrameAI::activateStep(AiStep step) {
    if (!mayActivateAi()) return;
    // Set directly in place of `setStartStep`, because the player asked for a single step.
    // `endsPhase` is false for `FireOnly`, so such a run leaves the phase open.
    aiStep = step;
    runAISteps();
}

void MainFrameAI::runIfAiToMove() {
    // Returns without a message, unlike the menu commands, since it is also called when no run was
    // asked for.
    if (!gameState.isAiToMove() || !runsThePhase()) return;
    setStartStep();
    runAISteps();
}

// --- Standing orders

void MainFrameAI::onViewAiOrders() {
    if (!hasLocalControl()) {
        showRefusal("Cannot view A/I Orders while under Remote Control");
        return;
    }
    OrderDialog dialog(this, gameState.ownOrders());
    dialog.selectionCallback = {this, &MainFrameAI::showAiOrderOf};
    dialog.deleteCallback = std::bind_front(&MainFrameAI::deleteAiOrder, this);
    dialog.runModal();
    // Once the dialog has closed, null clears the selected organization and takes the orders off
    // the map.
    showAiOrderOf(nullptr);
}

void MainFrameAI::showAiOrderOf(const OobEntry* organization) {
    setSelectedUnit(organization);
    mapView->setShowAiOrders(organization != nullptr);
}

// The result tells the order dialog whether the order is gone; a refusal leaves it in place. The
// deletion is also recorded, and the selection is cleared because the map would otherwise go on
// showing orders for that organization.
bool MainFrameAI::deleteAiOrder(const OobEntry& organization) {
    if (!commandsUnit(organization)) {
        showRefusal("A/I Order is not under your command");
        return false;
    }
    gameState.deleteOrder(organization);
    recordAiOrderDeleted(organization);
    markChanged();
    showAiOrderOf(nullptr);
    return true;
}

}  // namespace dunmarch
