#pragma once

#include <vector>

#include "model/scenario_layer.h"
#include "platform/dialog.h"

namespace dunmarch {

class OrganizationTree;

class HexCoorDialog : public Dialog {
public:
    HexCoorDialog(QWidget* parent, HexCoord preset);

    /// It may lie off the map.
    HexCoord hex() const;

private:
    QLineEdit* column;
    QLineEdit* row;
};

/// The organizations that fog of war does not hide, which the map highlights while the player browses.
class OrgDialog : public Dialog {
public:
    OrgDialog(QWidget* parent, const ScenarioLayer& battle);

    /// Null for the root or a nation.
    const OobEntry* chosenEntry() const;

    CallbackWith<const OobEntry*> selectionListener;

protected:
    void onInitDialog() override { positionAtTwoThirdsAcross(); }

private:
    OrganizationTree* tree;
};

/// Searches the order of battle by name.
class FindDialog : public Dialog {
public:
    FindDialog(QWidget* parent, const OrderOfBattle& searched);

    /// The selected result while the search text is its name; else the first match, or null.
    const OobEntry* foundEntry() const;

private:
    std::vector<OobEntry*> matches() const;
    void onSearch();
    void copySelectedName();

    const OrderOfBattle& orderOfBattle;
    QLineEdit* searchEdit;
    ListBox* resultList;
    std::vector<OobEntry*> results;
};

}  // namespace dunmarch
