/*
 * Lays out six radio buttons in the shape of a hex and lets the player pick one permitted side.
 * Each button carries the index of its direction as its id, which is what the choice is converted
 * back from. The bridge damage variant works out the permitted sides from the map before the base
 * class builds the buttons.
 */
#include "game/command/hexside_dialogs.h"

#include <QGridLayout>

namespace dunmarch {

namespace {

/// The cells of the buttons, clockwise from Up: a hex in a grid of three columns.
constexpr std::array<QPoint, directionCount> buttonCells{{{1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 2}, {0, 1}}};

DirectionSet damageableSides(const ParameterLayer& battle, HexCoord hex) {
    DirectionSet sides;
    for (auto [direction, next] : battle.map.neighbors(hex)) {
        sides.set(direction, battle.bridgeOnHexside(hex, next) || battle.antiTankDitchMasks[hex].has(direction) ||
                                 battle.testHexFlag(next, HexFlag::BridgeWired));
    }
    // Damaged sides are taken out last, whatever put them in. With bridges on Up and Down and Up
    // already damaged, only Down is offered.
    return sides.without(battle.damagedBridgeMasks[hex]);
}

}  // namespace

HexsideDialog::HexsideDialog(QWidget* parent, const char* name, std::string_view caption, DirectionSet allowed)
    : Dialog(parent, name, caption, Buttons::OkCancel), hexsides(new RadioGroup(this)) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(12);
    body().layout()->addLayout(grid);
    for (HexDirection direction : allDirections) {
        const int index = directionIndex(direction);
        const QPoint cell = buttonCells.at(static_cast<std::size_t>(index));
        auto* button = new QRadioButton(toQString(directionName(direction)));
        button->setObjectName(QString("hexside%1").arg(index));
        button->setEnabled(allowed.has(direction));
        // Puts the text of the left column to the left of its buttons, so that the labels point
        // away from the hex.
        if (cell.x() == 0) button->setLayoutDirection(Qt::RightToLeft);
        // The grid takes the row first, so y comes before x: cell {2, 1} is row 1, column 2.
        grid->addWidget(button, cell.y(), cell.x());
        hexsides->addButton(button, index);
    }
    okButton()->setEnabled(!allowed.isEmpty());
    // Preselects a side, so that OK always has a valid choice whenever it is enabled.
    if (!allowed.isEmpty()) hexsides->setChoice(directionIndex(*allowed.begin()));
}

BridgeDamageDialog::BridgeDamageDialog(QWidget* parent, const ParameterLayer& battle, HexCoord hex)
    : HexsideDialog(parent, "BridgeDamageDialog", "Bridge Damage Dialog", damageableSides(battle, hex)) {}

}  // namespace dunmarch
