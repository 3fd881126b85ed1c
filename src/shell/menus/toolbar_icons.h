#pragma once

#include <QIcon>

#include "shell/command_id.h"

namespace dunmarch {

/// A null icon for a command that has no toolbar button.
QIcon toolbarIcon(Command command);

}  // namespace dunmarch
