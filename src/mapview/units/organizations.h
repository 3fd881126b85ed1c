#pragma once

#include <QColor>
#include <vector>

#include "model/oob/oob_entry.h"

namespace dunmarch {

using OrganizationList = std::vector<const OobEntry*>;

/// The deepest of the organizations that contain the entry; null when none does. Takes any range of pointers.
const OobEntry* nearestAssignedOrg(const auto& organizations, const OobEntry& entry) {
    const OobEntry* nearest = nullptr;
    for (const OobEntry* organization : organizations) {
        if (organization->containsEntry(entry) && (!nearest || nearest->containsEntry(*organization))) {
            nearest = organization;
        }
    }
    return nearest;
}

/// The colour of a divisional marking, made from the name.
QColor organizationColour(const OobEntry& entry);

/// The colour that marks the unit: that of the nearest independent formation above it, or its own.
QColor divisionalMarkingColour(const OobEntry& unit);

}  // namespace dunmarch
