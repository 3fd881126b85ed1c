/*
 * Lists, adds and deletes the attachments that put an organization under another parent.
 * CorpsAttachDialog keeps pointers into battle.corpsAttachments, so its list is filled again after
 * a change there; AddAttachDialog only collects the two choices and changes nothing itself.
 */
#include "game/units/corps_attach_dialog.h"

#include <algorithm>

#include "platform/message_box.h"

namespace dunmarch {

CorpsAttachDialog::CorpsAttachDialog(QWidget* parent, ScenarioLayer& state)
    : Dialog(parent, "CorpsAttachDialog", "Corps Attachment Dialog", Buttons::OkHelp),
      battle(state),
      list(addRecordList<const CorpsAttachment*>(body(), "attachments", "Corps Attachments:", LineOrder::Alphabetical,
                                                 {460, 180})) {
    addButton("add", "&Add", {this, &CorpsAttachDialog::onAdd});
    addButton("delete", "&Delete", {this, &CorpsAttachDialog::onDelete});
    fill();
}

void CorpsAttachDialog::fill() {
    list->removeRecords();
    for (const CorpsAttachment& attachment : battle.corpsAttachments) {
        if (attachment.entry->side() != battle.clock.sideToMove) continue;
        list->addRecord(&attachment, attachment.entry->name + " => " + attachment.newParent->name);
    }
}

void CorpsAttachDialog::onAdd() {
    AddAttachDialog dialog(this, battle);
    if (!dialog.runModal()) return;
    OobEntry* entry = dialog.chosenOrganization();
    OobEntry* corps = dialog.chosenParent();
    // An organization cannot go under a part of itself, which would close the chain of parents
    // into a loop.
    if (entry == nullptr || corps == nullptr || entry->containsEntry(*corps)) return;

    const auto former = std::ranges::find(battle.corpsAttachments, entry, &CorpsAttachment::entry);
    if (former != battle.corpsAttachments.end() && former->newParent != corps) undo(*former);
    if (entry->parent == corps) {
        showMessage(this, "Corps Attachment is the default", "Corps Attachment Message");
    } else if (const CorpsAttachment attachment{entry, entry->parent, corps}; attachment.apply()) {
        battle.corpsAttachments.append(attachment);
        changed = true;
        fill();
    }
}

void CorpsAttachDialog::onDelete() {
    if (list->selectedRecord() != nullptr) undo(**list->selectedRecord());
}

void CorpsAttachDialog::undo(const CorpsAttachment& attachment) {
    // When the revert is refused the attachment stays listed, so that the list still agrees with
    // the organizations.
    if (!attachment.revert()) return;
    battle.corpsAttachments.unlink(attachment);
    changed = true;
    fill();
}

AddAttachDialog::AddAttachDialog(QWidget* parent, const ScenarioLayer& battle)
    : Dialog(parent, "AddAttachDialog", "Add Attachment Dialog"),
      attachable(addRecordList<OobEntry*>(body(), "attachable", "Attachable Organizations:", LineOrder::Alphabetical,
                                          {460, 180})),
      formations(addRecordList<OobEntry*>(body(), "formations", "Attachment Organizations:", LineOrder::Alphabetical,
                                          {460, 100})) {
    const CorpsFormations found = battle.collectCorpsFormations(battle.clock.sideToMove);
    // Reads entry->parent without a test, so what collectCorpsFormations offers as attachable must
    // have a parent.
    for (OobEntry* entry : found.attachable) attachable->addRecord(entry, entry->name + " => " + entry->parent->name);
    for (Organization* formation : found.formations) formations->addRecord(formation, formation->name);
}

}  // namespace dunmarch
