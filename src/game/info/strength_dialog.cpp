/*
 * Shows a tree of organizations for each side, every row labelled with the strength that is left.
 * The strength is tallied once, before the trees are built, and insertEntry looks up each entry's
 * totals by its id on the way down. A side that plays under fog keeps its heading, but its tree
 * stays empty.
 */
#include "game/info/strength_dialog.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <utility>

#include "shell/document/organization_images.h"

namespace dunmarch {

HeapString strengthLine(std::string_view name, StrengthTotals totals) {
    // Turrets are reported as ships: 2 turrets and 3 ships become 5 ships. The totals are the
    // function's own copy, so the caller's tally is unchanged.
    totals[StrengthCategory::Ships] += std::exchange(totals[StrengthCategory::Turrets], 0);
    HeapString list;
    for (const StrengthCategory category : allStrengthCategories) {
        const int total = totals[category];
        if (total != 0) list += joinText(list.empty() ? "" : ", ", total, ' ', strengthNoun(category, total));
    }
    return list.empty() ? joinText(name, " *** Not Present ***") : joinText(name, " (", list, ')');
}

StrengthDialog::StrengthDialog(QWidget* parent, const ScenarioLayer& battle)
    : Dialog(parent, "StrengthDialog", "Strength Dialog", Buttons::OkHelp), totals(battle.tallyStrength()) {
    for (const Side side : bothSides) {
        body().label(joinText(sideName(side), " Strength"));
        QTreeWidget* tree = body().add(side == 0 ? "first" : "second", new QTreeWidget);
        tree->setHeaderHidden(true);
        tree->setUniformRowHeights(true);
        tree->setIconSize(treeImageSize);
        tree->setMinimumSize(640, 200);
        for (const auto& entry : battle.orderOfBattle.entries) {
            if (entry->side() == side && !battle.sidePlaysUnderFog(side))
                insertEntry(*entry, tree->invisibleRootItem());
        }
        // Opens the top level only, so the direct children show.
        tree->expandToDepth(0);
    }
}

void StrengthDialog::insertEntry(const OobEntry& entry, QTreeWidgetItem* parent) {
    const Organization* organization = entry.asOrganization();
    // Entries that are not organizations get no row and end the recursion.
    if (organization == nullptr) return;
    auto* item = new QTreeWidgetItem(parent, {toQString(strengthLine(entry.name, totals[entry.id]))});
    item->setIcon(0, echelonImage(entry.echelon));
    for (const auto& child : organization->children) insertEntry(*child, item);
}

}  // namespace dunmarch
