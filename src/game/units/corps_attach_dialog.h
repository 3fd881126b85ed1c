#pragma once

#include "game/units/record_list.h"
#include "model/scenario_layer.h"

namespace dunmarch {

/// The attachments of the side to move. What is added or deleted here changes the battle at once.
class CorpsAttachDialog : public Dialog {
public:
    CorpsAttachDialog(QWidget* parent, ScenarioLayer& state);

    bool changed = false;

private:
    void fill();
    void onAdd();
    void onDelete();
    void undo(const CorpsAttachment& attachment);

    ScenarioLayer& battle;
    RecordList<const CorpsAttachment*>* list;
};

class AddAttachDialog : public Dialog {
public:
    AddAttachDialog(QWidget* parent, const ScenarioLayer& battle);

    // Null without a selection.
    OobEntry* chosenOrganization() const { return chosenIn(*attachable); }
    OobEntry* chosenParent() const { return chosenIn(*formations); }

private:
    static OobEntry* chosenIn(const RecordList<OobEntry*>& list) {
        return list.selectedRecord() != nullptr ? *list.selectedRecord() : nullptr;
    }

    RecordList<OobEntry*>* attachable;
    RecordList<OobEntry*>* formations;
};

}  // namespace dunmarch
