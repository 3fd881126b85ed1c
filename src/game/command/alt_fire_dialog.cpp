/*
 * Offers one button for each munition, and a click both stores the choice and closes the dialog as
 * accepted. Cancelling rejects it, so the caller has to test the result of the dialog before it
 * reads the choice.
 */
#include "game/command/alt_fire_dialog.h"

namespace dunmarch {

AltFireDialog::AltFireDialog(QWidget* parent, const FireRulesLayer& battle, HexCoord hex, Selection firers)
    : Dialog(parent, "AltFireDialog", "Alternative Fire Dialog", Buttons::None) {
    const auto offer = [&](const char* name, std::string_view text, Munition munition) {
        QPushButton* button = body().button(name, text, [this, munition] {
            chosen = munition;
            accept();
        });
        // Ordinary fire stays open to any selection; the special munitions depend on the firers
        // and their hex.
        button->setEnabled(munition == Munition::Ordinary || battle.canFireSpecialMunition(hex, firers, munition));
    };
    setMinimumWidth(280);
    body().label("Select type of fire:");
    offer("normal", "Use &Normal Fire", Munition::Ordinary);
    offer("chemicals", "Use &Chemical Weapons", Munition::Chemicals);
    offer("mines", "Use Artillery &Mines", Munition::Mines);
    body().button("cancel", "Cancel Fire Mission", [this] { reject(); });
}

}  // namespace dunmarch
