#pragma once

#include "obedit/component_library.h"

class QWidget;

namespace dunmarch {

/// Shows an error box when the library is damaged.
void reportDamage(QWidget* owner, const ComponentLibrary& library, Nationality nation);
/// Saves the library, or says in a box why that was not done.
bool saveOrReport(QWidget* owner, const ComponentLibrary& library, Nationality nation);

}  // namespace dunmarch
