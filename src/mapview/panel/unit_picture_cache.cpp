/*
 * Finds a bitmap file for a unit's equipment and keeps the loaded picture for drawing. add()
 * builds an exact file name, then lets shortenPictureName() strip one decoration at a time until a
 * file turns up or nothing is left to strip. Results, including failures, go into one map keyed by
 * nation and component, so units with the same equipment share an entry. lookup() searches that
 * map without loading, so a unit has to be added before its picture can be found.
 */
#include "mapview/panel/unit_picture_cache.h"

#include <array>

#include "model/base/data_file.h"

namespace dunmarch {
namespace {

constexpr auto plainDecorations =
    std::to_array<std::string_view>({"GE ", "UK ", "US ", "SU ", "IT ", "SS ", "AB ", "FR ", "1939 ", "1940 ", "1941 ",
                                     "1942 ", "1943 ", "1944 ", "1945 ", " (3)", " (a)", " (3a)"});
constexpr auto echelonSuffixes = std::to_array<std::string_view>({" Bty", " Plt", " Co", " Bn"});

HeapString keyOf(const OobUnit& unit) {
    return formatText("%s/%s", nationalityToken(unit.nationality), unit.component);
}

/// Looks at the first occurrence only. With `followers`, one of these characters must come next.
bool dropFirst(HeapString& name, std::string_view part, std::string_view followers = {}) {
    const std::size_t at = name.find(part);
    if (at == HeapString::npos) return false;
    // Keeps " Co" from being cut out of " Command", where an "m" follows.
    if (!followers.empty() && followers.find(name[at + part.size()]) == std::string_view::npos) return false;
    name.erase(at, part.size());
    return true;
}

}  // namespace

HeapString unitPictureName(const OobUnit& unit) {
    HeapString name = joinText(nationalityToken(unit.nationality), "/Units/");
    const HeapString& component = unit.component;
    for (std::size_t i = 0; i < component.size(); ++i) {
        const bool digitFollows = component[i + 1] >= '0' && component[i + 1] <= '9';
        switch (component[i]) {
            case '"': name += "in"; break;
            // An apostrophe before a digit abbreviates a year, so "M4 '43" becomes "M4 1943";
            // otherwise it stays.
            case '\'': name += digitFollows ? "19" : "'"; break;
            case '*': name += '+'; break;
            // Neither separator may lead out of the folder.
            case '/':
            case '\\': name += '-'; break;
            default: name += component[i];
        }
    }
    return name + ".bmp";
}

// The order of the lists decides which decoration goes first, and one call drops a single one. "GE
// Tiger I (a).bmp" becomes "Tiger I (a).bmp", then "Tiger I.bmp", then empty. As a call either
// shortens the name or empties it, the search loop in add() must end.
HeapString shortenPictureName(HeapString name) {
    for (const std::string_view decoration : plainDecorations) {
        if (dropFirst(name, decoration)) return name;
    }
    for (const std::string_view suffix : echelonSuffixes) {
        if (dropFirst(name, suffix, ". ")) return name;
    }
    // Two-letter variants such as " - AB" are tried before single letters such as " - B".
    for (const std::string_view variant : {" - A", " - "}) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (dropFirst(name, joinText(variant, letter), ".")) return name;
        }
    }
    return {};
}

void UnitPictureCache::add(const OobUnit& unit) {
    // A component without a file keeps an empty picture, so that it is sought only once.
    const auto [entry, isNew] = pictures.try_emplace(keyOf(unit));
    if (!isNew) return;

    HeapString name = unitPictureName(unit);
    while (!name.empty() && !findDataFile(name)) name = shortenPictureName(name);
    if (name.empty()) return;
    entry->second = BitmapSurface(name);
    entry->second.setColorKeyFromCorner();
}

void UnitPictureCache::addUnitsOf(const ScenarioLayer& battle) {
    const auto addAll = [this](const auto& units) {
        for (const HexUnit& unit : units) add(*unit.unit);
    };
    for (const HexCoord hex : battle.occupiedHexes()) addAll(battle.stacks[hex]);
    for (const HexCoord hex : battle.deceptionStacks.occupiedHexes()) addAll(battle.deceptionStacks[hex]);
    for (const auto& arrived : battle.placementLists) {
        for (const ReinforcementGroup& group : arrived) addAll(group.units);
    }
    for (const ScheduledReinforcement& scheduled : battle.scheduledReinforcements) addAll(scheduled.group.units);
    for (const StrategyDecision& decision : battle.strategyDecisions) {
        for (const Strategy& strategy : decision.strategies) {
            for (const ScheduledReinforcement& operation : strategy.operations) addAll(operation.group.units);
        }
    }
    addAll(battle.eliminatedUnits);
}

// The pointer leads into the map: adding more units leaves it valid, clear() does not.
const BitmapSurface* UnitPictureCache::lookup(const OobUnit& unit) const {
    const auto found = pictures.find(keyOf(unit));
    return found != pictures.end() && !found->second.empty() ? &found->second : nullptr;
}

}  // namespace dunmarch
