/*
 * Asks the player for a hex, an organization or a unit, and keeps the answer for the caller to
 * read once the dialog has run. The hex dialog turns typed text into numbers without checking them
 * against the map. The organization dialog also reports each change of selection while it is open.
 * The search dialog keeps its lines and its vector of results in the same order, so that a row
 * number serves for both.
 */
#include "game/view/view_dialogs.h"

#include <charconv>

#include "shell/controls/organization_tree.h"

namespace dunmarch {
namespace {

constexpr int maxSearchLength = 80;

/// 0 when the text does not begin with a number.
int leadingNumber(const QLineEdit& field) {
    // Trimmed because from_chars does not skip leading spaces.
    const std::string text = toBytes(field.text().trimmed());
    // from_chars leaves this untouched when it fails, so 0 is the answer for "abc" and for a
    // number too large for an int. "12abc" gives 12.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

HexCoorDialog::HexCoorDialog(QWidget* parent, HexCoord preset)
    : Dialog(parent, "HexCoorDialog", "Hex Coordinate Dialog", Buttons::OkCancel),
      column(body().field("&X Coordinate").textField("column", joinText(preset.x))),
      row(body().field("&Y Coordinate").textField("row", joinText(preset.y))) {
    column->selectAll();
}

HexCoord HexCoorDialog::hex() const {
    return {leadingNumber(*column), leadingNumber(*row)};
}

OrgDialog::OrgDialog(QWidget* parent, const ScenarioLayer& battle)
    : Dialog(parent, "OrgDialog", "Organization Dialog"),
      tree(body().add("organizations", new OrganizationTree("Organizations", battle.orderOfBattle.entries))) {
    tree->setMinimumSize(380, 280);
    tree->groupByNation = true;
    tree->hideSide = {battle.sidePlaysUnderFog(0), battle.sidePlaysUnderFog(1)};
    tree->loadImages();
    tree->fill();
    // Connected after the tree is filled, as selectionListener is set by the caller only once the
    // constructor is done.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { selectionListener(chosenEntry()); });
}

const OobEntry* OrgDialog::chosenEntry() const {
    return tree->selectedEntry();
}

FindDialog::FindDialog(QWidget* parent, const OrderOfBattle& searched)
    : Dialog(parent, "FindDialog", "Find Unit Dialog"), orderOfBattle(searched) {
    body().label("Enter search string:");
    Controls search = body().row();
    searchEdit = search.textField("text");
    search.button("search", "&Search", {this, &FindDialog::onSearch});
    body().label("Search results");
    resultList = body().list("results", {340, 180});
    resultList->onSelected({this, &FindDialog::copySelectedName});
    resultList->onDoubleClicked([this] { accept(); });
}

// An empty text matches nothing and is not passed on to the search.
std::vector<OobEntry*> FindDialog::matches() const {
    const std::string text = toBytes(searchEdit->text().left(maxSearchLength));
    return text.empty() ? std::vector<OobEntry*>{} : orderOfBattle.findByText(text);
}

// The old lines go before results is replaced, and the new ones are added after it, so that a line
// always has its entry at the same index.
void FindDialog::onSearch() {
    resultList->removeLines();
    results = matches();
    for (const OobEntry* entry : results) resultList->addLine(entry->name);
    resultList->selectRow(results.empty() ? -1 : 0);
    // Puts the name of the first result into the search field. Without results the row is -1 and
    // the typed text stays.
    copySelectedName();
}

void FindDialog::copySelectedName() {
    if (const int row = resultList->selectedRow(); row >= 0) searchEdit->setText(toQString(results[row]->name));
}

// Works without a press of Search too. If "1st Brigade" is selected but the text was since changed
// to "2nd", the names differ and the first match for "2nd" is returned.
const OobEntry* FindDialog::foundEntry() const {
    const int row = resultList->selectedRow();
    if (row >= 0 && searchEdit->text() == toQString(results[row]->name)) return results[row];
    const std::vector<OobEntry*> found = matches();
    return found.empty() ? nullptr : found.front();
}

}  // namespace dunmarch
