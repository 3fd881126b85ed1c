/*
 * Draws the numbered marks that link players to their organizations, and fills the list and tree
 * that show them. A mark depends on the player's place in his side's list, so a change in the
 * order of players calls for both a new fill() and markOrganizations().
 */
#include "playmodes/dialogs/player_views.h"

#include <QPainter>

namespace dunmarch {
namespace {

// QColor ignores the alpha of a QRgb, so these come out opaque.
constexpr std::array<QRgb, 8> markColours{0x2f5d8c, 0xa3402f, 0x3f7a45, 0x8a6a1c,
                                          0x6a4a8c, 0x26787c, 0x9c4a74, 0x555555};

/// `position` counts from 1; 0 gives a blank.
QPixmap playerMark(int position) {
    QPixmap mark(treeImageSize);
    // Colours repeat after eight places: position 9 gets the first colour again, but with the
    // number 9.
    mark.fill(position == 0 ? QColor(Qt::transparent) : QColor(markColours[(position - 1) % markColours.size()]));
    if (position == 0) return mark;

    QPainter painter(&mark);
    QFont font = painter.font();
    font.setPixelSize(treeImageSize.height() - 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(mark.rect(), Qt::AlignCenter, QString::number(position));
    return mark;
}

}  // namespace

void PlayerListBox::fill(const PlayerRoster::Players& players, PlayerId selected) {
    removeLines();
    setIconSize(treeImageSize);
    for (const PlayerEntry& player : players) {
        QListWidgetItem* line = addLine(player.name);
        // count() already includes the new line, so the first player gets mark 1 and, below, the
        // bold type.
        line->setIcon(playerMark(count()));
        QFont lineFont = font();
        lineFont.setBold(count() == 1);
        line->setFont(lineFont);
        if (player.ready) line->setForeground(Qt::red);
        if (player.playerId == selected) selectRow(count() - 1);
    }
}

// The roster's list is kept by reference and must outlive the tree. onSelected has to be set
// before an item becomes current or the tree gets the focus.
AssignmentTree::AssignmentTree(const OobEntryList& entries, const PlayerRoster::Players& sidePlayers)
    : OrganizationTree("Available Organizations", entries), players(sidePlayers) {
    connect(this, &QTreeWidget::currentItemChanged, [this] { onSelected(); });
}

int AssignmentTree::imageIndexFor(const OobEntry& entry) const {
    const auto holder = std::ranges::find_if(players, [&](const auto& player) { return player.holds(entry.id); });
    // The third player, at index 2, gives 3; an organization that nobody holds gives 0, the blank
    // mark.
    return holder == players.end() ? 0 : static_cast<int>(holder - players.begin()) + 1;
}

void AssignmentTree::markOrganizations() {
    for (QTreeWidgetItemIterator item(this); *item != nullptr; ++item) {
        // The root has the Commander's mark.
        const OobEntry* entry = entryOf(*item);
        (*item)->setIcon(0, playerMark(entry != nullptr ? imageIndexFor(*entry) : 1));
    }
}

void AssignmentTree::focusInEvent(QFocusEvent* event) {
    OrganizationTree::focusInEvent(event);
    // Going back to a tree whose current item is unchanged sends no currentItemChanged, so the
    // focus has to report the selection again.
    onSelected();
}

}  // namespace dunmarch
