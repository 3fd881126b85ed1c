/*
 * Turns the state of a component library into warnings for the user.
 */
#include "obedit/dialogs/component_errors.h"

#include "platform/message_box.h"

namespace dunmarch {

void reportDamage(QWidget* owner, const ComponentLibrary& library, Nationality nation) {
    if (library.damaged) showWarning(owner, "Error reading file", "File Read Error: " + componentFileName(nation));
}

bool saveOrReport(QWidget* owner, const ComponentLibrary& library, Nationality nation) {
    if (saveComponentLibrary(library, nation)) return true;

    // A damaged library is refused before writing, so the box names the read error as the cause;
    // otherwise the writing itself failed.
    if (library.damaged) {
        reportDamage(owner, library, nation);
    } else {
        showWarning(owner, "Error writing file", "File Write Error: " + componentFileName(nation));
    }
    return false;
}

}  // namespace dunmarch
