#include <QNetworkInterface>

#include "platform/message_box.h"
#include "platform/network/direct_play_transport.h"
#include "playmodes/dialogs/comm_dialog.h"
#include "playmodes/dialogs/mode_dialogs.h"
#include "playmodes/dialogs/multi_dialog.h"
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_encoder.h"
#include "shell/dialogs/report_dialog.h"

namespace dunmarch {
namespace {

/// Only programs with the same one meet in a session.
constexpr std::string_view applicationGuid = "{6d1f4c52-8b0e-4a37-9c65-d2e7a41b30f9}";
constexpr std::string_view initializationError = "Error initializing Direct Play";

}  // namespace

// --- Setting a session up

// The mode that runs is left only once the new session is made, so that Cancel in any dialog of the set-up changes
// nothing. Until then the new transport is the set-up's own, and what it receives waits in it.

std::unique_ptr<DirectPlayTransport> MainFrameMode::createTransport() {
    auto session =
        std::make_unique<DirectPlayTransport>(Callback(this, &MainFrameMode::onReceiveMessages), applicationGuid);
    if (session->create()) return session;
    showMessage(this, initializationError, "Direct Play Error");
    return nullptr;
}

void MainFrameMode::reportSetUpFailure(const DirectPlayTransport& session, std::string_view error,
                                       std::string_view caption) {
    if (!session.wasCancelled()) showMessage(this, error, caption);
}

std::optional<ConnectionRecord> MainFrameMode::chooseConnection(const DirectPlayTransport& session) {
    const std::vector<ConnectionRecord> connections = session.enumConnections();
    if (connections.empty()) {
        reportSetUpFailure(session, "enumeration error", {});
        return std::nullopt;
    }
    return ConnectionDialog(this).choose(connections);
}

void MainFrameMode::onHostNetworkGame() {
    if (playMode == PlayMode::NetworkHost) {
        leavePlayMode();
        return;
    }
    PlayerDialog player(this, "Host", PlayerDialog::Role::Host);
    if (!player.runModal()) return;
    auto session = createTransport();
    if (!session) return;
    const auto connection = chooseConnection(*session);
    if (!connection) return;

    if (!session->hostSession("Dunmarch", player.name(), *connection)) {
        return reportSetUpFailure(*session, "Error establishing system as host");
    }
    // Such a host listens on every address of this computer, and its callers must be told where to call.
    const std::uint16_t port = session->port();
    if (enterSession(std::move(session), /*sameSide=*/true)) {
        commDialog->showWhereToCall(QNetworkInterface::allAddresses(), port);
    }
}

void MainFrameMode::onJoinNetworkGame() {
    if (playMode == PlayMode::NetworkCaller) {
        leavePlayMode();
        return;
    }
    PlayerDialog player(this, "Caller", PlayerDialog::Role::Caller);
    if (!player.runModal()) return;
    auto session = createTransport();
    if (!session) return;
    const auto connection = chooseConnection(*session);
    if (!connection) return;

    const auto sessions = session->enumSessions(*connection);
    if (!sessions) return reportSetUpFailure(*session, "Error establishing system as caller");
    if (sessions->empty()) return reportSetUpFailure(*session, "No valid sessions exist on specified connection");
    const auto offered = SessionDialog(this).choose(*sessions);
    if (!offered) return;
    if (!session->joinSession(player.name(), *offered)) return reportSetUpFailure(*session, "join session error", {});
    enterSession(std::move(session), player.sameSide());
}

void MainFrameMode::startLobbyNetworkPlay() {
    auto session = createTransport();
    if (!session) return;
    if (!session->startFromLobby()) return reportSetUpFailure(*session, initializationError);
    PlayerDialog player(this, session->localPlayerName(),
                        session->isHost() ? PlayerDialog::Role::Host : PlayerDialog::Role::Caller);
    if (player.runModal()) enterSession(std::move(session), player.sameSide());
}

bool MainFrameMode::enterSession(std::unique_ptr<DirectPlayTransport> session, bool sameSide) {
    // A player who keeps the battle after all closes the new session with it.
    if (!canClose()) return false;
    endReplay();
    // A running session gives way to the new one. The log of an e-mail or hot-seat game, or a recording, stays open
    // until a later change of mode closes it.
    if (isNetworkPlay()) endNetworkPlay();
    transport = std::move(session);
    playMode = transport->isHost() ? PlayMode::NetworkHost : PlayMode::NetworkCaller;
    sameSideAsHost = sameSide;
    localSide = sameSide ? 0 : 1;
    resetRoster();
    if (playMode == PlayMode::NetworkCaller) {
        encoder->sendPlayerAnnounce(localPlayerId(), localSide, transport->localPlayerName());
    }
    // The chat opens beside the map and leaves the keyboard there, for the menus and the keys of the game.
    commDialog->playerName = transport->localPlayerName();
    commDialog->show();
    discardBattle();
    // For what arrived while the set-up's dialogs were open.
    receiveTimer.start();
    return true;
}

void MainFrameMode::endNetworkPlay() {
    transport.reset();
    endingPhase.reset();
    battleKey.clear();
    sameSideAsHost = false;
    timerMinutes = 0;
    players = {};
    onRosterChanged();
    commDialog->hide();
    commDialog->hideWhereToCall();
    multiDialog->hide();
    networkReport->hide();
}

// --- Tools of a session

void MainFrameMode::onNewEncryptionKey() {
    if (playMode != PlayMode::NetworkCaller) {
        showRefusal("Encryption keys are only used with modem callers");
    } else if (const auto key = KeyDialog(this).ask()) {
        encoder->sendEncryptionKey(*key);
    }
}

void MainFrameMode::onCommunicationDialog() {
    if (!transport) return showRefusal("Comm dialog only available when modem is being used");
    commDialog->playerName = transport->localPlayerName();
    commDialog->showModeless();
}

void MainFrameMode::onMultiPlayerDialog() {
    if (!transport) return showRefusal("Multi-Player dialog only available under network play");
    multiDialog->showModeless();
}

void MainFrameMode::sendChat() {
    encoder->sendChatText(commDialog->sideOnly(), sameSideAsHost, commDialog->outgoingLine());
}

}  // namespace dunmarch
