/*
 * Makes a colour from an organization's name, so that the same name gives the same colour each
 * time. A unit takes the colour of the nearest independent formation above it, or else its own.
 */
#include "mapview/units/organizations.h"

#include "model/oob/organization.h"

namespace dunmarch {

QColor divisionalMarkingColour(const OobEntry& unit) {
    for (const Organization* above = unit.parent; above; above = above->parent) {
        if (above->isIndependentFormation()) return organizationColour(*above);
    }
    return organizationColour(unit);
}

QColor organizationColour(const OobEntry& entry) {
    constexpr int levels = 6;
    constexpr int levelStep = 51;
    constexpr int darkest = 3;

    const std::string_view name = entry.name;
    const auto letter = [&](std::size_t i) { return i < name.size() ? static_cast<signed char>(name[i]) : 0; };
    int hash = 0;
    // "A" hashes to 65, which gives levels 1, 4 and 5 and so the colour (51, 204, 255).
    for (std::size_t i = 0; i < name.size(); ++i) hash ^= letter(i) + levels * levels * letter(i + 1);

    // Characters are signed, so the hash can be negative; the second remainder brings the level
    // back to 0 to 5.
    const auto level = [](int number) { return (number % levels + levels) % levels; };
    const int red = level(hash / (levels * levels));
    const int green = level(hash / levels);
    const int blue = level(hash);
    // Lifts near-black colours; an empty name gives (51, 51, 51). A lifted level is at most 4, so
    // nothing passes 255.
    const int lift = red + green + blue <= darkest ? 1 : 0;
    return {levelStep * (red + lift), levelStep * (green + lift), levelStep * (blue + lift)};
}

}  // namespace dunmarch
