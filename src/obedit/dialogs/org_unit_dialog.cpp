/*
 * Edits a unit through a draft: showValues copies the draft to the controls and readValues copies
 * them back. A derived dialog fills the nation and category lists, selects the nation and then
 * calls showUnit, which loads that nation's components. Choosing a component overwrites the
 * draft's values, and Save stores them under the component's name. The same controls can describe
 * an organization, for which the unit part is disabled.
 */
#include "obedit/dialogs/org_unit_dialog.h"

#include <charconv>

#include "obedit/dialogs/component_errors.h"
#include "obedit/display_names.h"
#include "obedit/entry_label.h"
#include "platform/message_box.h"

namespace dunmarch {
namespace {

/// The number with which the text begins, or 0.
int leadingNumber(const QString& text) {
    // The conversion accepts neither leading blanks nor a plus sign, so both are skipped.
    const std::string digits = toBytes(text.trimmed());
    int number = 0;
    // Stops at the first character that is no digit: "30/5" gives 30. Text without a number, or
    // one too large for an int, leaves 0.
    std::from_chars(digits.data() + (digits.starts_with('+') ? 1 : 0), digits.data() + digits.size(), number);
    return number;
}

// Its type, class and quality are the first selections that a new unit shows.
OobUnit blankUnit() {
    OobUnit unit;
    unit.unitType = UnitType::Headquarters;
    unit.movementClass = UnitClass::Foot;
    unit.quality = Quality::C;
    return unit;
}

}  // namespace

OrgUnitDialog::OrgUnitDialog(QWidget* parent, OobUnit unit)
    : Dialog(parent, "OrgUnitDialog", "Org/Unit Dialog"),
      entryFields(body()),
      isUnitBox(body().checkBox("isUnit", "Is &Unit")),
      draft(std::move(unit)) {
    unitFields = body().add("unitFields", new QWidget);
    Controls column(new QVBoxLayout(unitFields));
    column.layout()->setContentsMargins({});

    componentList = column.field("Com&ponent").comboBox("component");
    componentList->setEditable(true);
    // A typed name stays mere text. An inserted line would carry no index into the library.
    componentList->setInsertPolicy(QComboBox::NoInsert);
    componentList->setCompleter(nullptr);
    // Otherwise merely leaving the field would choose the component that it names, and replace the values.
    disconnect(componentList->lineEdit(), &QLineEdit::editingFinished, componentList, nullptr);
    componentList->lineEdit()->setMaxLength(maxTextLength);
    addValueFields(column.group("Values").row());
    addFlagBoxes(column.group("Capabilities").row());
    saveButton = addButton("save", "&Save", [this] { onSave(); });

    // This signal comes from a choice by the user, not from code that changes the index, so
    // reloading the list does not replace the unit's values.
    connect(componentList, &QComboBox::activated, this, [this] { onComponentChosen(); });
    connect(isUnitBox, &QCheckBox::toggled, this, [this] { enableUnitFields(); });
}

void OrgUnitDialog::addValueFields(Controls place) {
    using enum Quality;
    Controls left = place.column();
    typeList = left.field("Unit &Type").comboBox("unitType");
    for (const UnitType type : allUnitTypes) typeList->addItem(unitTypeName(type), toInt(type));
    classList = left.field("Unit C&lass").comboBox("unitClass");
    for (const UnitClass kind : allUnitClasses) classList->addItem(movementClassName(kind), toInt(kind));
    qualityList = left.field("&Quality").comboBox("quality");
    for (const Quality quality : {A, B, C, D, E, F}) qualityList->addItem(qualityLetter(quality), toInt(quality));
    addNumberField(left.field("Stren&gth"), "strength", &OobUnit::strength);
    addNumberField(left.field("&Defense"), "defense", &OobUnit::defense);
    addNumberField(left.field("Sp&eed"), "speed", &OobUnit::speed);
    left.stretch();

    place.layout()->addSpacing(16);
    Controls right = place.column();
    addNumberField(right.field("Ha&rd Attack"), "hardAttack", &OobUnit::hardAttack);
    // A range and its minimum share one edit.
    addNumberField(right.field("Hard Range"), "hardRange", &OobUnit::hardRange, &OobUnit::hardMinRange);
    addNumberField(right.field("So&ft Attack"), "softAttack", &OobUnit::softAttack);
    addNumberField(right.field("Soft Range"), "softRange", &OobUnit::softRange, &OobUnit::softMinRange);
    addNumberField(right.field("&AA Attack"), "aaAttack", &OobUnit::aaAttack);
    addNumberField(right.field("AA Range"), "aaRange", &OobUnit::aaRange, &OobUnit::aaMinRange);
    addNumberField(right.field("Assault"), "assault", &OobUnit::assault);
}

void OrgUnitDialog::addNumberField(Controls place, const char* name, int OobUnit::*value, int OobUnit::*minimum) {
    numberFields.push_back({place.textField(name), value, minimum});
}

void OrgUnitDialog::addFlagBoxes(Controls place) {
    constexpr int boxesPerColumn = 4;
    const int count = std::ssize(capabilityTexts);
    for (int first = 0; first < count; first += boxesPerColumn) {
        Controls column = place.column();
        // The bound by count cuts the last column short: 11 capabilities give columns of 4, 4 and
        // 3.
        for (int bit = first; bit < std::min(first + boxesPerColumn, count); ++bit) {
            const CapabilityTexts& texts = capabilityTexts[bit];
            flagBoxes.push_back({texts, column.checkBox(joinText("flag", bit).c_str(), texts.caption)});
        }
        column.stretch();
    }
}

void OrgUnitDialog::showUnit() {
    // Reads the file of the selected nation, so the nation must be set before. The connection
    // follows, so that filling and selecting in the constructors does not load files.
    loadComponents();
    connect(entryFields.nation, &QComboBox::currentIndexChanged, this, [this] { loadComponents(); });
    componentList->setEditText(toQString(draft.component));
    // Quality is set here and not in showValues, because a component has none and choosing one
    // must leave the user's selection alone.
    selectValue(*qualityList, draft.quality);
    showValues();
    enableUnitFields();
}

void OrgUnitDialog::enableUnitFields() {
    const bool isUnit = isUnitBox->isChecked();
    unitFields->setEnabled(isUnit);
    saveButton->setEnabled(isUnit);
    // Qt shows tool tips on disabled widgets too, so they are emptied for an organization.
    for (const auto& [texts, box] : flagBoxes) box->setToolTip(isUnit ? texts.description : "");
}

void OrgUnitDialog::showValues() {
    for (const auto& [edit, value, minimum] : numberFields) {
        edit->setText(toQString(rangeText(draft.*value, minimum != nullptr ? draft.*minimum : 0)));
    }
    selectValue(*classList, draft.movementClass);
    selectValue(*typeList, draft.unitType);
    for (const auto& [texts, box] : flagBoxes) box->setChecked(draft.has(texts.capability));
}

void OrgUnitDialog::readValues() {
    // Passing the former name keeps its bytes if the text was not edited.
    draft.component = enteredText(componentList->currentText(), draft.component);
    for (const auto& [edit, value, minimum] : numberFields) {
        draft.*value = leadingNumber(edit->text());
        // Takes what follows the first slash: "30/5" gives a minimum of 5, and "30" gives 0.
        if (minimum != nullptr) draft.*minimum = leadingNumber(edit->text().section('/', 1));
    }
    draft.movementClass = chosenValue(*classList, draft.movementClass);
    draft.unitType = chosenValue(*typeList, draft.unitType);
    // The flags are built anew from the boxes, so a cleared box also clears its capability.
    draft.flags = {};
    for (const auto& [texts, box] : flagBoxes) draft.flags.set(texts.capability, box->isChecked());
}

void OrgUnitDialog::loadComponents() {
    // Refilling the list changes the edit's text, so the component's name is saved here and put
    // back as the last step.
    const QString keptText = componentList->currentText();
    components = readComponentFile(chosenValue(*entryFields.nation, Nationality::None));
    componentList->clear();
    for (const ComponentDefinition& definition : components.definitions) {
        // Each line carries its index in the file's order, since sorting breaks the match between
        // line and definition. With "M4" and "Jeep" in the file, Jeep becomes the first line but
        // still carries 1.
        componentList->addItem(toQString(definition.name), componentList->count());
    }
    componentList->model()->sort(0);
    componentList->setCurrentIndex(-1);
    componentList->setEditText(keptText);
}

void OrgUnitDialog::onComponentChosen() {
    if (componentList->currentIndex() < 0) return;

    const ComponentDefinition& definition = components.definitions.at(componentList->currentData().toInt());
    // Takes over what was typed before the definition is applied, so a value that the definition
    // cannot supply, such as a misspelled type, stays as the user set it.
    readValues();
    definition.applyValuesTo(draft);
    // applyValuesTo leaves out the strength, so it is copied separately.
    draft.strength = definition.strength;
    draft.component = definition.name;
    showValues();
}

void OrgUnitDialog::onSave() {
    readValues();
    const Nationality nation = chosenValue(*entryFields.nation, Nationality::None);
    // A definition needs a name and a nation's file to go to; without either, nothing is stored.
    if (draft.component.empty() || nation == Nationality::None) return;

    // Storing replaces in place or appends, so the indices that the list's lines carry stay valid.
    components.store(ComponentDefinition::of(draft));
    saveOrReport(this, components, nation);
}

void OrgUnitDialog::onOk() {
    // In the file, the first comma ends a unit's name.
    if (isUnitBox->isChecked() && entryFields.name->text().contains(',')) {
        showWarning(this, "The name of a unit cannot contain a comma", "Org/Unit Dialog");
        entryFields.name->setFocus();
        // Returns before the base class accepts the dialog, so the user can correct the name.
        return;
    }
    entryFields.readInto(draft);
    // Read here because readValues leaves quality out.
    draft.quality = chosenValue(*qualityList, draft.quality);
    readValues();
    Dialog::onOk();
}

OrgUnitAddDialog::OrgUnitAddDialog(QWidget* parent, const Organization* organization)
    : OrgUnitDialog(parent, blankUnit()) {
    listNations(*entryFields.nation, organization);
    if (organization != nullptr) {
        selectValue(*entryFields.nation, organization->nationality);
    } else {
        // With no nation listed this selects nothing, and newEntry then returns null.
        entryFields.nation->setCurrentIndex(0);
    }
    // Here `organization` is the parent of the new entry. A battle group takes no other battle
    // group, and its own parent sets the limit: in a Kampfgruppe of a Division, Brigade to Platoon
    // are offered.
    listEchelons(*entryFields.category, [organization](Echelon echelon) {
        if (organization == nullptr) return true;
        if (!isBattleGroup(organization->echelon)) return echelon > organization->echelon;
        return !isBattleGroup(echelon) && isBelowParentEchelon(echelon, *organization);
    });
    showUnit();
}

std::unique_ptr<OobEntry> OrgUnitAddDialog::newEntry() const {
    if (entryFields.nation->currentIndex() < 0 || entryFields.category->currentIndex() < 0) return nullptr;
    // A unit is a copy of the draft that onOk filled; an organization needs just the common
    // fields, read from the controls.
    if (isUnitBox->isChecked()) return std::make_unique<OobUnit>(unit());

    auto organization = std::make_unique<Organization>();
    entryFields.readInto(*organization);
    return organization;
}

OrgUnitEditDialog::OrgUnitEditDialog(QWidget* parent, const OobUnit& unit) : OrgUnitDialog(parent, unit) {
    listNations(*entryFields.nation, &unit);
    listEchelons(*entryFields.category, [&unit](Echelon echelon) { return isBelowParentEchelon(echelon, unit); });
    entryFields.show(unit);
    isUnitBox->setChecked(true);
    // The caller assigns the result to an existing unit, so its kind must not change.
    isUnitBox->setEnabled(false);
    showUnit();
}

}  // namespace dunmarch
