/*
 * Joins the modes of play, single player, e-mail, hot seat and network, to the frame beneath. It
 * builds the dialogs, timers and message encoder, and answers who may act, who commands which unit
 * and what the local player may see. These answers rest on shared state: the play mode, the local
 * side, the clock's side to move, the transport and a running replay. Encoded messages leave
 * through sendGameMessage, to the network or into the log. Battles from elsewhere come in through
 * readForeignBattle, which falls back to a reset battle when reading fails.
 */
#include "playmodes/main_frame_mode.h"

#include <QKeyEvent>
#include <tuple>

#include "platform/message_box.h"
#include "platform/network/direct_play_transport.h"
#include "playmodes/dialogs/comm_dialog.h"
#include "playmodes/dialogs/multi_dialog.h"
#include "playmodes/messages/message_encoder.h"
#include "playmodes/messages/replay_file.h"
#include "shell/dialogs/report_dialog.h"

namespace dunmarch {

MainFrameMode::MainFrameMode()
    : encoder(std::make_unique<MessageEncoder>(gameState, std::bind_front(&MainFrameMode::sendGameMessage, this))),
      commDialog(std::make_unique<CommDialog>(this)),
      multiDialog(std::make_unique<MultiDialog>(this, gameState, players)),
      networkReport(std::make_unique<ReportOKDialog>(this, ReportOKDialog::Kind::Modeless)) {
    commDialog->setSendCallback({this, &MainFrameMode::sendChat});
    // The dialog calls these without a check, so they must be set before it can be used.
    multiDialog->onSelectionChanged = {this, &MainFrameMode::onMultiDialogSelect};
    multiDialog->onAssign = {this, &MainFrameMode::assignOrganization};
    multiDialog->onDeassign = {this, &MainFrameMode::unassignOrganization};
    multiDialog->onPromote = {this, &MainFrameMode::promoteCommander};
    multiDialog->onSwitch = {this, &MainFrameMode::switchPlayerSide};

    // A single-shot timer fires once per start and has to be started again for the next step.
    for (QTimer* timer : {&replayTimer, &receiveTimer, &turnTimer}) timer->setSingleShot(true);
    // Qt's default coarse timers may be off by some five percent, which would show in the replay's
    // pace and the turn's clock.
    for (QTimer* timer : {&replayTimer, &turnTimer}) timer->setTimerType(Qt::PreciseTimer);
    turnTimer.setParent(this);
    turnTimer.setObjectName("turnTimer");
    replayTimer.callOnTimeout([this] { replayStep(); });
    receiveTimer.callOnTimeout([this] { onReceiveMessages(); });
    turnTimer.callOnTimeout([this] { onTimerTick(); });
    bindModeCommands();
}

// Defined here, where the types held by the unique_ptr members are complete.
MainFrameMode::~MainFrameMode() = default;

bool MainFrameMode::isPbemEncrypted() const {
    // A game received as an encrypted file stays encrypted even when the local option is off.
    return playMode == PlayMode::Email && (options.pbemEncryption || readPemX);
}

bool MainFrameMode::isPbemNoSave() const {
    return isPbemEncrypted() && (options.pbemNoSave || readPemY);
}

bool MainFrameMode::isPbemLocal() const {
    // In this phase the side that is not to move keeps the battle: writePbemFile saves it for the
    // same side instead of handing it over.
    return playMode == PlayMode::Email && gameState.hasRule(Rule::AutomaticDefensiveFire) &&
           gameState.clock.phase == Phase::DefensiveFire && !hasLocalControl() && !isReplaying();
}

// --- Who may act

bool MainFrameMode::hasLocalControl() const {
    // Tested first, since a replay takes control away in single-player mode too.
    if (isReplaying()) return false;
    if (isSinglePlayerMode()) return true;
    if (playMode == PlayMode::Email && pbemControlEnded) return false;
    return localSide == gameState.clock.sideToMove;
}

bool MainFrameMode::hasCommandControl() const {
    // Without a transport there are no other players to share a side with, so local control is
    // enough.
    return hasLocalControl() && (!transport || isLocalCommander(localSide));
}

bool MainFrameMode::isLocalCommander(Side side) const {
    return players.isCommander(localPlayerId(), side);
}

bool MainFrameMode::commandsUnit(const OobEntry& entry) const {
    return !transport || players.commandingPlayer(entry) == localPlayerId();
}

bool MainFrameMode::unitsUnderLocalCommand(HexCoord hex, Selection positions) const {
    // An empty selection passes. In a network game a position without a unit fails, as nobody
    // commands it.
    return !transport || std::ranges::all_of(positions, [&](int position) {
        const HexUnit* unit = gameState.stackAt(hex).unitAt(position);
        return unit != nullptr && commandsUnit(*unit->unit);
    });
}

bool MainFrameMode::hexHasCommandedUnit(HexCoord hex) const {
    // In a network game an empty hex gives false; without a transport the stack is not looked at.
    return !transport || gameState.stackAt(hex).any([this](const HexUnit& unit) { return commandsUnit(*unit.unit); });
}

// --- What is seen

bool MainFrameMode::isActionVisible(HexCoord hex) const {
    const Side mover = gameState.clock.sideToMove;
    // Fog matters only when the side to move plays under it. If side 0 moves under fog, the hex's
    // entry in spotted[1] decides.
    return !gameState.sidePlaysUnderFog(mover) || gameState.spotted[otherSide(mover)][hex] != SpotState::NotSeen;
}

bool MainFrameMode::shouldScrollToAction(HexCoord hex) const {
    // The local player's own moves do not scroll the map, except when they are replayed.
    return scrollToEnemyAction && isActionVisible(hex) && (localSide != gameState.clock.sideToMove || isReplaying());
}

void MainFrameMode::takeFogFromOtherSide(bool localSideWasFogged) {
    // The former fog comes in as an argument because this call overwrites it.
    gameState.setFogOfWar(localSide, false);
    gameState.setFogOfWar(otherSide(localSide), localSideWasFogged);
}

// --- The frame's operations

void MainFrameMode::markChanged(bool isChanged) {
    // A network caller's battle never counts as changed.
    changed = isChanged && playMode != PlayMode::NetworkCaller;
}

bool MainFrameMode::canClose() {
    if (playMode == PlayMode::NetworkCaller) return true;
    // Here the question is only whether to leave without saving; the frame's usual check is
    // skipped.
    if (isPbemNoSave()) return !changed || askOkCancel(this, "OK to exit without saving?", "PBEM File No Save");
    return isReplaying() || MainFrameSettings::canClose();
}

void MainFrameMode::forgetFormerBattle() {
    // Drops the selected organization, a pointer into the order of battle, before the frame
    // beneath goes on.
    multiDialog->refreshTrees();
    MainFrameSettings::forgetFormerBattle();
}

bool MainFrameMode::onBattleLoaded() {
    // First, so that nothing points into the former order of battle any more.
    const bool loaded = MainFrameSettings::onBattleLoaded();
    resetAssignments();
    updateTurnTimer();
    return loaded;
}

HeapString MainFrameMode::getStatusCaption() const {
    const HeapString caption = MainFrameSettings::getStatusCaption();
    // Comes before the question of control, so a finished game is not shown as local or remote.
    if (pbemControlEnded) return caption + " (Completed)";
    if (isSinglePlayerMode()) return caption;
    return caption + (localSide == gameState.clock.sideToMove ? " (Local Control)" : " (Remote Control)");
}

bool MainFrameMode::endPhase(bool /*record*/) {
    // Clears the flags of the side to move, so this has to run before the clock passes to the
    // other side.
    players.clearReadyFlags(gameState.clock.sideToMove);
    multiDialog->refreshPlayers();
    return true;
}

void MainFrameMode::keyPressEvent(QKeyEvent* event) {
    MainFrameSettings::keyPressEvent(event);
    // A held key repeats, and only the first press may stop the replay.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && isReplaying()) stopReplayOnEscape();
}

// --- Messages

void MainFrameMode::sendGameMessage(std::string_view message, PlayerId to) {
    // A message goes to one place: over the transport in a network game, otherwise into the log,
    // where the addressee is not used. With neither open it is dropped.
    if (isNetworkPlay() && transport) {
        transport->send(to, message);
    } else if (logStream.is_open()) {
        writeReplayRecord(logStream, message);
    }
}

bool MainFrameMode::readForeignBattle(std::istream& in, bool upgrade) {
    clearCommandDisplay();
    // A battle that fails to arrive may have named its files already; a later save or reload must not use them.
    const auto fileNames = [this] {
        return std::tie(gameState.mapFileName, gameState.oobFileName, gameState.parameterFileName);
    };
    // fileNames() returns references, and the named tuple type turns them into copies that outlast
    // the read.
    const std::tuple<HeapString, HeapString, HeapString> formerNames = fileNames();
    gameState.confineDataFiles = true;
    const bool read = gameState.readState(in, upgrade);
    // Switched off before the result is tested, so that the limit does not stay on after a failed
    // read.
    gameState.confineDataFiles = false;
    if (read) return true;
    resetBattle();
    // Assigns through the references, and comes after resetBattle so that the former names stand
    // whatever the reset does to them.
    fileNames() = formerNames;
    return false;
}

}  // namespace dunmarch
