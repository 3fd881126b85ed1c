#pragma once

#include <span>
#include <vector>

#include "platform/command_table.h"
#include "shell/command_id.h"

namespace dunmarch {

using MenuItems = std::vector<MenuItem<Command>>;

/// The texts and keys of every command.
std::span<const CommandRow<Command>> commandRows();
MenuItems mainMenu();

enum class ToolbarSize { Narrow, Medium, Complete };

ToolbarSize toolbarSizeFor(int screenWidth);
MenuItems toolbarButtons(ToolbarSize size);

}  // namespace dunmarch
