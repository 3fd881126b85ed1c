/*
 * Shows orders as list lines and keeps a parallel vector of their organizations, so one row number
 * serves both. Selection and deletion are passed out through callbacks, and the owner must set
 * deleteCallback before a delete can work. The second dialog just wraps a slider and hands back
 * its value.
 */
#include "game/ai/order_dialog.h"

#include "shell/controls/advantage_slider.h"

namespace dunmarch {

OrderDialog::OrderDialog(QWidget* parent, const SList<AiOrder>& orders)
    : Dialog(parent, "OrderDialog", "A/I Order Dialog", Buttons::OkHelp) {
    body().label("A/I Orders");
    list = body().list("orders", {420, 180});
    for (const AiOrder& order : orders) {
        organizations.push_back(order.organization);
        list->addLine(
            joinText(order.organization->nameWithParent(), " => (", order.target.x, ", ", order.target.y, ')'));
    }
    list->onSelected([this] {
        if (selectedEntry() != nullptr) selectionCallback(selectedEntry());
    });
    list->onDoubleClicked([this] { accept(); });
    addButton("delete", "&Delete", {this, &OrderDialog::onDelete});
}

const OobEntry* OrderDialog::selectedEntry() const {
    return list->selectedRow() >= 0 ? organizations[list->selectedRow()] : nullptr;
}

void OrderDialog::onDelete() {
    const int row = list->selectedRow();
    if (row < 0 || !deleteCallback(*organizations[row])) return;
    // The selection goes while list and vector still match, then the same row leaves both.
    // Deleting row 1 of three moves row 2 to 1 in each.
    list->selectRow(-1);
    organizations.erase(organizations.begin() + row);
    delete list->item(row);
}

AdvantageDialog::AdvantageDialog(QWidget* parent, int advantage)
    : Dialog(parent, "AdvantageDialog", "Advantage Dialog"),
      slider(body().add("advantageBox", new AdvantageSlider(advantage))) {}

int AdvantageDialog::value() const {
    return slider->advantage();
}

}  // namespace dunmarch
