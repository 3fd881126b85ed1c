/*
 * Lets players view or choose optional rules through check boxes built from one table. The given
 * rules set the boxes, and the chosen rules are read back from the boxes, which hold the only copy
 * of the choice. In a locked dialog the boxes look normal, but a click is undone and explained.
 */
#include "shell/dialogs/rule_dialog.h"

#include <array>

#include "platform/message_box.h"

namespace dunmarch {
namespace {

struct RuleBox {
    Rule rule;
    const char* text;
};

// The order here is the order on screen, down the first column and then the second.
constexpr auto ruleBoxes = std::to_array<RuleBox>({
    {Rule::ManualDefensiveFire, "Manual Defensive Fire"},
    {Rule::AutomaticDefensiveFire, "Automatic Defensive Fire"},
    {Rule::FireByTheMap, "Indirect Fire And Air Strikes By The Map"},
    {Rule::OptionalFireResults, "Optional Fire Results"},
    {Rule::OptionalAssaultResults, "Optional Assault Results"},
    {Rule::CounterbatteryFire, "Counterbattery Fire"},
    {Rule::HigherFatigueRecovery, "Higher Fatigue Recovery"},
    {Rule::ArtillerySetUp, "Artillery Set Up"},
    {Rule::NightFatigue, "Night Fatigue"},
    {Rule::ReconSpotting, "Recon Spotting"},
    {Rule::NoLowFuelEffects, "No Low Fuel Effects"},
    {Rule::VirtualSupplyTrucks, "Virtual Supply Trucks"},
    {Rule::ExplicitSupply, "Explicit Supply"},
    {Rule::OptionalSurrender, "Optional Surrender"},
    {Rule::ProgrammedWeather, "Programmed Weather"},
    {Rule::NuclearScenarioTermination, "Nuclear Scenario Termination"},
});

}  // namespace

RuleDialog::RuleDialog(QWidget* parent, OptionalRules rules, Access access)
    : Dialog(parent, "RuleDialogAlt", "Optional Rules", Buttons::OkHelp), locked(access == Access::Locked) {
    Controls both = body().row();
    std::array columns{both.column(), both.column()};
    for (const auto& [rule, text] : ruleBoxes) {
        // The number of boxes made so far picks the column: with 16 rules, 2 * 7 / 16 = 0 puts the
        // eighth in the first and 2 * 8 / 16 = 1 puts the ninth in the second. The box must
        // therefore be added to the list only after this line.
        QCheckBox* box = columns[2 * boxes.size() / ruleBoxes.size()].checkBox(text, text, rules.has(rule));
        boxes.emplace_back(rule, box);
        if (!locked) continue;
        // The click has already changed the box when this runs, so toggling it again restores the
        // old state. toggle() does not emit clicked, so the handler does not call itself.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            box->toggle();
            explainLock();
        });
    }
    addButton("default", "&Default", {this, &RuleDialog::onDefault});
}

OptionalRules RuleDialog::ruleMask() const {
    // Starts with no rules set, so the result holds nothing but what the boxes say.
    OptionalRules rules;
    for (const auto& [rule, box] : boxes) rules.set(rule, box->isChecked());
    return rules;
}

void RuleDialog::onDefault() {
    if (locked) {
        explainLock();
        return;
    }
    // The default is every rule off, not the rules that the dialog was opened with.
    for (const auto& [rule, box] : boxes) box->setChecked(false);
}

void RuleDialog::explainLock() {
    showMessage(this, "Optional rules can only be changed at the beginning of a scenario", "Optional Rule Dialog");
}

}  // namespace dunmarch
