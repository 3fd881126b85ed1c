#pragma once

#include "ai/game_state.h"
#include "platform/dialog.h"
#include "playmodes/network/player_roster.h"

namespace dunmarch {

class AssignmentTree;
class PlayerListBox;

/// The players of a network game, and who commands what. It only shows the roster: its buttons call the owner.
class MultiDialog : public Dialog {
public:
    MultiDialog(QWidget* parent, const GameState& state, const PlayerRoster& roster);

    /// 0 for none.
    PlayerId selectedPlayer() const { return selectedPlayerId; }
    void selectPlayer(PlayerId id);
    const OobEntry* selectedOrganization() const { return organization; }

    /// Promote and Switch.
    void setHostControls(bool on);
    /// Assign and Deassign.
    void setCommanderControls(bool on);
    /// After a change to the roster.
    void refreshPlayers();
    /// After a change to the order of battle or the fog of war.
    void refreshTrees();

    Callback onSelectionChanged;
    Callback onAssign;
    Callback onDeassign;
    Callback onPromote;
    Callback onSwitch;

    void setVisible(bool visible) override;

protected:
    void onInitDialog() override { positionAtThreeQuarters(); }

private:
    void addSide(Controls column, Side side);
    void fillTrees();
    void selectOrganization(const OobEntry* entry);

    const GameState& battle;
    const PlayerRoster& players;
    PerSide<PlayerListBox*> lists{};
    PerSide<AssignmentTree*> trees{};
    std::array<QPushButton*, 2> commanderButtons{};
    std::array<QPushButton*, 2> hostButtons{};
    PlayerId selectedPlayerId = 0;
    const OobEntry* organization = nullptr;
};

}  // namespace dunmarch
