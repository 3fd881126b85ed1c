/*
 * Draws list rows that stand for units. A delegate asks the list which unit a row holds, paints
 * the unit's symbol and any status mark at the left, then hands the remaining width to the
 * standard delegate for the text.
 */
#include "shell/controls/unit_list_box.h"

#include <QStyledItemDelegate>

#include "mapview/map_view_terrain.h"
#include "mapview/units/unit_symbols.h"

namespace dunmarch {

class UnitListBox::RowPainter : public QStyledItemDelegate {
public:
    explicit RowPainter(UnitListBox& owner) : QStyledItemDelegate(&owner), list(owner) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Room for the status mark is reserved in each row, so a unit that becomes Disrupted needs
        // no wider list.
        return {QStyledItemDelegate::sizeHint(option, index).width() + symbolWidth + statusWidth, rowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const HexUnit* unit = list.unitAt(index.row());
        if (unit == nullptr) return;

        QStyleOptionViewItem text = option;
        // Each call centres a cell in the next strip of the given width and moves the text's left
        // edge past it. The text thus starts 27 pixels in, or 27 + 18 = 45 for a Disrupted or
        // Broken unit, and the calls must run from left to right.
        const auto drawCell = [&](int cell, int width) {
            QRect place({}, QSize(symbolCellSize, symbolCellSize));
            place.moveCenter({text.rect.left() + width / 2, text.rect.center().y()});
            sharedSymbolBitmap().draw(*painter, place, symbolCellRect(cell).topLeft());
            text.rect.adjust(width, 0, 0, 0);
        };
        drawCell(list.graphicalIcons ? unitIconCell(*unit) : unitSymbolCell(*unit), symbolWidth);
        if (unit->isDisruptedOrBroken()) {
            drawCell(unit->has(Status::Broken) ? cell2D::broken : cell2D::disrupted, statusWidth);
        }
        if (list.isItemGreyed(index.row())) {
            // Both roles are changed so that a greyed row stays distinguishable while it is
            // selected.
            text.palette.setColor(QPalette::Text, option.palette.color(QPalette::Disabled, QPalette::Text));
            text.palette.setColor(QPalette::HighlightedText, Qt::lightGray);
        }
        QStyledItemDelegate::paint(painter, text, index);
    }

private:
    static constexpr int symbolWidth = 27;
    static constexpr int statusWidth = 18;
    static constexpr int rowHeight = 20;

    const UnitListBox& list;
};

UnitListBox::UnitListBox(QWidget* parent) : ListBox(parent) {
    setFont(newFont("MS Sans Serif", 14, QFont::Bold));
    // The view does not take ownership of a delegate; RowPainter is deleted because it makes the
    // list its QObject parent.
    setItemDelegate(new RowPainter(*this));
}

void UnitListBox::setGraphicalIcons(bool on) {
    graphicalIcons = on;
    // Item views paint on their viewport, so that is the widget to update.
    viewport()->update();
}

}  // namespace dunmarch
