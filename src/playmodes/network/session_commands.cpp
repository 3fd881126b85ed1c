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

bool MainFrameMode::createTransport() {
    transport =
        std::make_unique<DirectPlayTransport>(Callback(this, &MainFrameMode::onReceiveMessages), applicationGuid);
    if (!transport->create()) abandonSession(initializationError);
    return transport != nullptr;
}

void MainFrameMode::abandonSession(std::string_view error, std::string_view caption) {
    const bool cancelled = transport->wasCancelled();
    transport.reset();
    if (!cancelled) showMessage(this, error, caption);
}

/// There is a transport afterwards exactly when there is a result.
std::optional<ConnectionRecord> MainFrameMode::chooseConnection() {
    if (!createTransport()) return std::nullopt;
    const std::vector<ConnectionRecord> connections = transport->enumConnections();
    if (connections.empty()) {
        abandonSession("enumeration error", {});
        return std::nullopt;
    }
    const auto connection = ConnectionDialog(this).choose(connections);
    if (!connection) transport.reset();
    return connection;
}

void MainFrameMode::onHostNetworkGame() {
    if (playMode == PlayMode::NetworkHost) {
        leavePlayMode();
        return;
    }
    if (!leavePlayModeForAnother()) return;
    PlayerDialog player(this, "Host", PlayerDialog::Role::Host);
    if (!player.runModal()) return;
    const auto connection = chooseConnection();
    if (!connection) return;

    if (transport->hostSession("Dunmarch", player.name(), *connection)) {
        enterSession(/*sameSide=*/true);
    } else {
        abandonSession("Error establishing system as host");
    }
}

void MainFrameMode::onJoinNetworkGame() {
    if (playMode == PlayMode::NetworkCaller) {
        leavePlayMode();
        return;
    }
    if (!leavePlayModeForAnother()) return;
    PlayerDialog player(this, "Caller", PlayerDialog::Role::Caller);
    if (!player.runModal()) return;
    const auto connection = chooseConnection();
    if (!connection) return;

    const auto sessions = transport->enumSessions(*connection);
    if (!sessions) return abandonSession("Error establishing system as caller");
    if (sessions->empty()) return abandonSession("No valid sessions exist on specified connection");
    const auto session = SessionDialog(this).choose(*sessions);
    if (!session) return transport.reset();
    if (!transport->joinSession(player.name(), *session)) return abandonSession("join session error", {});
    enterSession(player.sameSide());
}

void MainFrameMode::startLobbyNetworkPlay() {
    if (!createTransport()) return;
    if (!transport->startFromLobby()) return abandonSession(initializationError);
    PlayerDialog player(this, transport->localPlayerName(),
                        transport->isHost() ? PlayerDialog::Role::Host : PlayerDialog::Role::Caller);
    if (player.runModal()) {
        enterSession(player.sameSide());
    } else {
        transport.reset();
    }
}

void MainFrameMode::enterSession(bool sameSide) {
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
