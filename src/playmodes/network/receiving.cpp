#include <QApplication>

#include "platform/message_box.h"
#include "platform/network/direct_play_transport.h"
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/game_message_kind.h"
#include "playmodes/messages/message_encoder.h"

namespace dunmarch {
namespace {

/// A modal dialog, and the command behind it, may point into the battle. (The A/I's dialog, which does not, is modal
/// only to the frame.)
bool wouldReplaceBattleInUse(const TransportMessage* message) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->windowModality() == Qt::ApplicationModal && message != nullptr &&
           message->kind == TransportMessage::Kind::Data &&
           message->text.starts_with(static_cast<char>(GameMessageKind::FullBattle));
}

}  // namespace

/// Any message may open a modal box, whose event loop then calls this again for the messages behind it.
void MainFrameMode::onReceiveMessages() {
    while (transport && isNetworkPlay()) {
        // What follows a phase end belongs to the next phase, and must wait while the auto save asks for a name.
        const bool phaseIsEnding = endingPhase == gameState.clock && !pbemControlEnded;
        if (phaseIsEnding || wouldReplaceBattleInUse(transport->peek())) {
            constexpr int pollingInterval = 50;
            receiveTimer.start(pollingInterval);
            return;
        }
        const std::optional<TransportMessage> message = transport->receive();
        if (!message) return;

        receiveTimer.start(0);
        if (message->kind == TransportMessage::Kind::Data) {
            dispatchGameMessage(message->text, message->player);
        } else {
            onSystemMessage(*message);
        }
    }
}

void MainFrameMode::endPhaseAsTold() {
    endingPhase = gameState.clock;
    endPhase(/*record=*/false);
    endingPhase.reset();
}

void MainFrameMode::onSystemMessage(const TransportMessage& message) {
    const HeapString name = message.text.empty() ? "Unknown" : message.text;
    switch (message.kind) {
        case TransportMessage::Kind::PlayerJoined:
            showRefusal(formatText("Player '%s' has joined the game", name));
            if (playMode != PlayMode::NetworkHost) break;
            if (!waitingForCaller) sendFullState(message.player);
            sendRosterTo(message.player);
            break;
        case TransportMessage::Kind::PlayerLeft: onPlayerLeft(message.player, name); break;
        case TransportMessage::Kind::HostChanged: onHostChanged(message.player); break;
        case TransportMessage::Kind::SessionLost: tellPlayer("Connection to other players has been lost"); break;
        case TransportMessage::Kind::Data: break;
    }
}

void MainFrameMode::sendFullState(PlayerId to) {
    const WaitCursor hourglass;
    encoder->sendFullBattle(localSide, to);
}

void MainFrameMode::onPlayerLeft(PlayerId id, std::string_view name) {
    const bool wasCommander = isLocalCommander(localSide);
    removePlayer(id);
    const bool succeeds = !wasCommander && isLocalCommander(localSide);
    tellPlayer(formatText("Player '%s' has left the game", name));
    if (succeeds) showMessage(this, "You are the Commander for your side");
}

void MainFrameMode::onHostChanged(PlayerId host) {
    const bool takesOver = host == localPlayerId();
    sameSideAsHost = takesOver || players.sideOf(host) == localSide;
    if (!takesOver) return;
    playMode = PlayMode::NetworkHost;
    onRosterChanged();
    tellPlayer("You are now the host computer");
}

}  // namespace dunmarch
