#pragma once

#include <QIcon>

#include "platform/command_table.h"

namespace dunmarch {

enum class EditorCommand {
    New = 101,
    Open,
    Save,
    SaveAs,
    SaveAll,
    Print,
    FixIndexing,
    Exit,
    UpdateValues = 201,
    UpdateUnitValue,
    ChangeName,
    UpdateStrength,
    UpdateUnitStrength,
    Add = 301,
    Edit,
    Delete,
    Copy,
    Paste,
    Raise,
    Lower,
    Find,
    FindNext,
    HelpContents = 401,
    About,
};

using EditorMenu = std::vector<MenuItem<EditorCommand>>;

std::span<const CommandRow<EditorCommand>> editorCommandRows();
EditorMenu editorMenuBar();
/// The items of the Data menu, which is also the context menu.
EditorMenu editorDataMenu();
EditorMenu editorToolbarButtons();
/// Null for a command without a button.
QIcon editorToolbarIcon(EditorCommand command);

}  // namespace dunmarch
