#pragma once

#include "obedit/component_library.h"
#include "obedit/editor_commands.h"
#include "obedit/entry_tree.h"
#include "shell/document/document_frame.h"

namespace dunmarch {

/// The editor's main window. When first painted it opens `commandLineFile`, or asks for a file if that is empty.
class EditorFrame : public DocumentFrame {
public:
    explicit EditorFrame(HeapString commandLineFile = {});
    ~EditorFrame() override;

    OrderOfBattle document;
    CommandTable<EditorCommand> commands;
    EntryTree* const tree;

protected:
    bool onNewDocument() override;
    bool readDocument(std::istream& in) override;
    bool writeDocument(std::ostream& out) override;
    FileDialogSpec getOpenSpec() override;
    FileDialogSpec getSaveSpec() override;

    void paintEvent(QPaintEvent* event) override;

private:
    // The window and the File menu: editor_frame.cpp
    void createChildWindows();
    void bindFileCommands();
    void openFirstFile();
    void openCommandLineFile();
    void refreshDocumentView();
    void updateTitle();
    void onPrint();
    void onFixIndexing();
    void onAbout();

    // data_commands.cpp
    void bindDataCommands();
    /// Null when the root or nothing is selected.
    OobEntry* selectedEntry() const { return EntryTree::entryOf(tree->selectedItem()); }
    Organization* selectedOrganization() const;
    bool canAdd() const;
    bool canPaste() const;
    bool canMove(int places) const;
    void appendToSelection(std::unique_ptr<OobEntry> entry);
    void onAdd();
    void onEdit();
    bool editUnit(OobUnit& unit);
    bool editOrganization(Organization& organization);
    void onDelete();
    void moveSelection(int places);
    void onFind();
    void onFindNext();

    // component_commands.cpp
    void bindComponentCommands();
    void updateUnits(ComponentUpdate update, const std::optional<HeapString>& component = {});
    void saveAllComponents();
    void onChangeName();

    HeapString commandLineFile;
    bool openAtStart = true;
    /// What was last deleted or copied.
    std::unique_ptr<OobEntry> clipboard;
};

}  // namespace dunmarch
