/*
 * Asks for the settings of a new battle. The base class holds what both dialogs share, the rules
 * and the advantage, and each derived dialog adds its own controls for sides and fog. Its
 * options() starts from sharedOptions() and fills in the rest from the buttons.
 */
#include "game/file/new_battle_dialogs.h"

#include "shell/controls/advantage_slider.h"
#include "shell/dialogs/rule_dialog.h"
#include "shell/frame/frame_options.h"

namespace dunmarch {
namespace {

// The values are the button numbers in ChooseDialog, so they must follow the order of its labels.
enum Choice { Manual, Automatic, AutomaticWithFog };

}  // namespace

NewBattleDialog::NewBattleDialog(QWidget* parent, const char* name, std::string_view caption)
    : Dialog(parent, name, caption, Buttons::OkHelp), rules(rememberedRules()) {
    addButton("rules", "&Rules...", {this, &NewBattleDialog::onRules});
}

// Each derived constructor must call this, as sharedOptions() reads the slider without a test.
// Both call it last.
void NewBattleDialog::addAdvantage() {
    advantage = body().add("advantageBox", new AdvantageSlider);
}

NewBattleOptions NewBattleDialog::sharedOptions() const {
    return {.advantage = advantage->advantage(), .rules = rules};
}

void NewBattleDialog::onRules() {
    RuleDialog dialog(this, rules, RuleDialog::Access::Editable);
    // Cancelling keeps the earlier rules.
    if (dialog.runModal()) rules = dialog.ruleMask();
}

ChooseDialog::ChooseDialog(QWidget* parent) : NewBattleDialog(parent, "ChooseDialog", "A/I Selection Dialog") {
    Controls sides = body().row();
    for (const Side side : bothSides) {
        control[side] = sides.group(withoutMnemonics(sideName(side)) + " A/I")
                            .radioGroup(side == 0 ? "first" : "second", {"Manual", "Automatic", "Automatic with FOW"});
        // The computer plays one side at most.
        control[side]->onChosen([this, side] {
            // Setting the other side to Manual cannot bounce back, since the handler does nothing
            // for a Manual choice.
            if (control[side]->choice() != Manual) control[otherSide(side)]->setChoice(Manual);
        });
    }
    addAdvantage();
}

NewBattleOptions ChooseDialog::options() const {
    NewBattleOptions result = sharedOptions();
    for (const Side side : bothSides) {
        result.control[side] = control[side]->choice() == Manual ? Control::Manual : Control::Automatic;
        result.fogOfWar[side] = control[side]->choice() == AutomaticWithFog;
    }
    // The player gets side 0 unless that side is automatic with fog; then it is side 1. A plain
    // automatic side 0 still gives 0.
    result.localSide = result.fogOfWar[0] ? 1 : 0;
    return result;
}

NewModemDialog::NewModemDialog(QWidget* parent) : NewBattleDialog(parent, "NewModemDialog", "New Scenario Dialog") {
    localSide =
        body().group("Local Side").radioGroup("side", {withoutMnemonics(sideName(0)), withoutMnemonics(sideName(1))});
    fogOfWar = body().checkBox("fog", "&Fog-of-War");
    addAdvantage();
}

NewBattleOptions NewModemDialog::options() const {
    NewBattleOptions result = sharedOptions();
    result.localSide = localSide->choice();
    // The fog flag goes to the opponent: with local side 0 and the box ticked, side 1 gets it.
    result.fogOfWar[otherSide(result.localSide)] = fogOfWar->isChecked();
    return result;
}

}  // namespace dunmarch
