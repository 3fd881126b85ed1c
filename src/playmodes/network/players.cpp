/*
 * Carries out changes to the players of a session on the local computer and passes them on to the
 * others. A change goes to the roster first, then onRosterChanged brings dialog, map and timer
 * into line, and then the encoder tells the other computers. Commands from the dialog do all
 * three, while the methods that message handlers call mostly stop after the second, so that
 * messages don't echo. addPlayer serves both and sends an assignment only when it runs on the
 * host.
 */
#include "platform/message_box.h"
#include "platform/network/direct_play_transport.h"
#include "playmodes/dialogs/mode_dialogs.h"
#include "playmodes/dialogs/multi_dialog.h"
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_encoder.h"

namespace dunmarch {

PlayerId MainFrameMode::localPlayerId() const {
    return transport ? transport->localPlayerId() : 0;
}

void MainFrameMode::tellPlayer(std::string_view text) {
    showMessage(this, text, "Multi-Player Message");
}

void MainFrameMode::onRosterChanged() {
    const bool isHost = transport && playMode == PlayMode::NetworkHost;
    multiDialog->setHostControls(isHost);
    multiDialog->setCommanderControls(isHost || isLocalCommander(localSide));
    multiDialog->refreshPlayers();
    if (mapView->unitHighlight() == UnitHighlight::Commanded) showCommandedHexes();
    // updateTurnTimer restarts the countdown, so it is called only when command control differs
    // from what it last noted. Otherwise each player who joins would give the side to move its
    // full time again.
    if (hasCommandControl() != hadCommandControl) updateTurnTimer();
}

void MainFrameMode::showCommandedHexes() {
    OrganizationList own;
    OrganizationList others;
    for (const PlayerEntry& player : players[localSide]) {
        OrganizationList& list = player.playerId == localPlayerId() ? own : others;
        for (int id : player.organizations) {
            // Ids that the present battle doesn't have are skipped, since a roster can outlive the
            // battle its ids came from.
            if (const OobEntry* entry = gameState.orderOfBattle.findById(id)) list.push_back(entry);
        }
    }
    mapView->setCommandedUnits(std::move(own), std::move(others));
}

// --- Joining and leaving

void MainFrameMode::resetRoster() {
    players = {};
    scrollToEnemyAction = true;
    // Only the host lists himself at once. A caller starts with an empty roster and is added when
    // the host's assignment reaches him, which is why the refresh below can't be left to
    // addPlayer.
    if (playMode == PlayMode::NetworkHost) addPlayer(transport->localPlayerName(), localSide, localPlayerId());
    onRosterChanged();
    updateTurnTimer();
}

void MainFrameMode::addPlayer(const HeapString& name, Side side, PlayerId id) {
    const PlayerEntry& player = players.add(name, side, id, gameState.orderOfBattle);
    // Counted after the add, so 1 means that this player is the first of his side and thus its
    // Commander.
    const bool isAlone = players[side].size() == 1;
    if (side != localSide && !isAlone) scrollToEnemyAction = false;
    onRosterChanged();
    multiDialog->selectPlayer(id);

    if (playMode == PlayMode::NetworkHost) {
        // This is how a caller's announcement spreads: the host adds him here and sends the
        // assignment, and each caller's applyPlayerAssignment then runs this method too, without
        // sending it again.
        encoder->sendPlayerAssignment(side, player);
    } else if (id == localPlayerId() && isAlone && !sameSideAsHost) {
        // Reached on a caller's computer when he is first on the side that is not the host's. He
        // chooses the key, and the others take it in applyEncryptionKey.
        tellPlayer("You are the Commander for your side");
        encoder->sendEncryptionKey(KeyDialog(this).ask().value_or(""));
    }
}

void MainFrameMode::removePlayer(PlayerId id) {
    players.remove(id);
    onRosterChanged();
}

void MainFrameMode::sendRosterTo(PlayerId id) {
    for (Side side : bothSides) {
        for (const PlayerEntry& player : players[side]) {
            // The assignment must come first: it makes the receiver add the player, and the first
            // of a side gets all its forces there. The organizations that follow replace that with
            // his real list. Going through each side in order gives the receiver the same
            // Commander.
            encoder->sendPlayerAssignment(side, player, id);
            encoder->sendOrgAssignments(side, player, id);
        }
    }
    if (timerMinutes > 0) encoder->sendTimerSet(timerMinutes, id);
}

// --- Sides and Commanders

void MainFrameMode::setLocalSide(Side side) {
    // The exchange stores the new side in any case. The roster is swapped, and the others told,
    // only if the side really changed and there is a session.
    if (std::exchange(localSide, side) == side || !transport) return;
    swapRosterSides();
    encoder->sendSwitchSides();
}

void MainFrameMode::swapRosterSides() {
    players.swapSides();
    onRosterChanged();
}

void MainFrameMode::switchPlayerSide() {
    const PlayerEntry* selected = players.find(multiDialog->selectedPlayer());
    if (selected == nullptr || selected->playerId == localPlayerId()) return;
    // A copy, because addPlayer removes the entry that selected points to and then still needs the
    // name.
    const PlayerEntry player = *selected;
    const Side side = otherSide(players.sideOf(player.playerId));
    addPlayer(player.name, side, player.playerId);
    encoder->sendPlayerChangedSide(side, player.playerId, player.name);
}

// Leaves the roster's lists alone, as the assignment sent by addPlayer on the host has already
// moved the player. What remains is the view of the one who was moved, or a notice for everybody
// else.
void MainFrameMode::onPlayerChangedSide(Side side, PlayerId id, std::string_view name) {
    if (id != localPlayerId()) {
        onRosterChanged();
        tellPlayer(formatText("Player '%s' has changed sides", name));
        return;
    }
    localSide = side;
    // The host stayed where he was, so the relation to him turns around.
    sameSideAsHost = !sameSideAsHost;
    takeFogFromOtherSide(gameState.sidePlaysUnderFog(side));
    clearUndoHexes();
    mapView->redrawAll();
    refreshCurrentHex();
    multiDialog->refreshTrees();
    onRosterChanged();
    updateTurnTimer();
    updateStatusBar();
    tellPlayer("You have been switched to the other side");
}

void MainFrameMode::promoteCommander() {
    const PlayerId id = multiDialog->selectedPlayer();
    const Side side = players.sideOf(id);
    if (!isSide(side) || players.isCommander(id, side)) return;
    // The distance from the start of the list, plus 1, as promote counts from 1: the third player
    // has distance 2 and position 3. It is computed before makeCommander reorders the list, and
    // the same number is sent because the receivers still have the old order.
    const int position = static_cast<int>(players.find(id) - players[side].data()) + 1;
    makeCommander(position, side);
    encoder->sendCommanderChange(position, side);
}

void MainFrameMode::makeCommander(int position, Side side) {
    // Must be read before promote. Comparing it with the state afterwards shows whether the local
    // player won or lost the command; if neither, or on the host, no notice appears.
    const bool wasCommander = isLocalCommander(side);
    if (!players.promote(position, side)) return;
    onRosterChanged();
    if (playMode == PlayMode::NetworkHost || isLocalCommander(side) == wasCommander) return;
    tellPlayer(wasCommander ? "You have been demoted from Commander of your side"
                            : "You have been promoted to Commander of your side");
}

void MainFrameMode::markPlayerReady() {
    if (!transport) return;
    setPlayerReady(localPlayerId());
    encoder->sendPlayerReady(localPlayerId());
}

void MainFrameMode::setPlayerReady(PlayerId id) {
    if (PlayerEntry* player = players.find(id)) player->ready = true;
    multiDialog->refreshPlayers();
}

// --- Organizations

void MainFrameMode::resetAssignments() {
    for (Side side : bothSides) players.resetAssignments(side, gameState.orderOfBattle);
    onRosterChanged();
}

void MainFrameMode::setPlayerOrganizations(PlayerId id, Side side, std::vector<int> organizations) {
    // Assignments that arrive for a player who has since moved to the other side are dropped.
    if (players.sideOf(id) != side) return;
    players.find(id)->organizations = std::move(organizations);
    onRosterChanged();
    if (id != localPlayerId()) return;
    onMultiPlayerDialog();
    tellPlayer("Your org assignments have been changed");
}

void MainFrameMode::onMultiDialogSelect() {
    setSelectedUnit(multiDialog->selectedOrganization());
}

void MainFrameMode::assignOrganization() {
    PlayerEntry* player = players.find(multiDialog->selectedPlayer());
    const OobEntry* organization = multiDialog->selectedOrganization();
    if (player == nullptr || organization == nullptr) {
        showRefusal("No selections have been made for assignment");
    } else if (players.sideOf(player->playerId) != localSide) {
        showRefusal("Cannot make assignments for other side");
    } else if (organization->side() != localSide) {
        showRefusal("Cannot make assignments across sides");
    } else {
        // Takes the organization from its present holder first, so that it isn't held twice. The
        // pointer to the player stays good, because only the lists of organizations change and not
        // the list of players. Two messages can go out, one for the old holder and one for the
        // new.
        unassignOrganization();
        player->organizations.push_back(organization->id);
        onRosterChanged();
        encoder->sendOrgAssignments(localSide, *player);
    }
}

void MainFrameMode::unassignOrganization() {
    const OobEntry* organization = multiDialog->selectedOrganization();
    if (organization == nullptr || organization->side() != localSide) return;
    for (PlayerEntry& player : players[localSide]) {
        // Matches this organization alone. Those above and below it stay with their holders, and
        // commandingPlayer settles such overlaps in favour of the nearest.
        if (std::erase(player.organizations, organization->id) == 0) continue;
        onRosterChanged();
        encoder->sendOrgAssignments(localSide, player);
        return;
    }
}

}  // namespace dunmarch
