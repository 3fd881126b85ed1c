#pragma once

#include "obedit/component_library.h"
#include "obedit/dialogs/entry_fields.h"
#include "obedit/display_names.h"
#include "platform/dialog.h"

namespace dunmarch {

/// All values of a unit. They can be taken from a component of the nation, and saved as one.
class OrgUnitDialog : public Dialog {
public:
    /// After OK: the unit as it was given, with the dialog's values.
    const OobUnit& unit() const { return draft; }

protected:
    OrgUnitDialog(QWidget* parent, OobUnit unit);

    /// Fills the unit's controls, once the nation is selected.
    void showUnit();
    void enableUnitFields();
    void onOk() override;

    EntryFields entryFields;
    QCheckBox* isUnitBox;

private:
    /// An edit and what it shows: one number, or a range with its minimum.
    struct NumberField {
        QLineEdit* edit;
        int OobUnit::*value;
        int OobUnit::*minimum;
    };

    void addValueFields(Controls place);
    void addNumberField(Controls place, const char* name, int OobUnit::*value, int OobUnit::*minimum = nullptr);
    void addFlagBoxes(Controls place);

    void showValues();
    void readValues();
    void loadComponents();
    void onComponentChosen();
    void onSave();

    OobUnit draft;
    /// Of the chosen nation, in the order of the file.
    ComponentLibrary components;

    QWidget* unitFields = nullptr;
    QComboBox* componentList = nullptr;
    QComboBox* qualityList = nullptr;
    QComboBox* classList = nullptr;
    QComboBox* typeList = nullptr;
    std::vector<NumberField> numberFields;
    struct FlagBox {
        CapabilityTexts texts;
        QCheckBox* box;
    };
    /// In the order of `capabilityTexts`.
    std::vector<FlagBox> flagBoxes;
    QPushButton* saveButton = nullptr;
};

/// A new organization or unit under `organization`, or at the top level for null.
class OrgUnitAddDialog : public OrgUnitDialog {
public:
    OrgUnitAddDialog(QWidget* parent, const Organization* organization);

    /// After OK: the entry, without id or parent. Null when no nation or no category could be chosen.
    std::unique_ptr<OobEntry> newEntry() const;
};

class OrgUnitEditDialog : public OrgUnitDialog {
public:
    OrgUnitEditDialog(QWidget* parent, const OobUnit& unit);
};

}  // namespace dunmarch
