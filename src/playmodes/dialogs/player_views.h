#pragma once

#include "platform/controls.h"
#include "playmodes/network/player_roster.h"
#include "shell/controls/organization_tree.h"

// Each player has a mark by his place in the side's list. It stands beside his name and beside his organizations.

namespace dunmarch {

/// One side's players: the Commander in bold, and in red those who are ready.
class PlayerListBox : public ListBox {
public:
    void fill(const PlayerRoster::Players& players, PlayerId selected);
};

/// One side's organizations.
class AssignmentTree : public OrganizationTree {
public:
    AssignmentTree(const OobEntryList& entries, const PlayerRoster::Players& sidePlayers);

    void markOrganizations();

    /// Another item became the current one, or the tree got the focus.
    Callback onSelected;

protected:
    int imageIndexFor(const OobEntry& entry) const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    const PlayerRoster::Players& players;
};

}  // namespace dunmarch
