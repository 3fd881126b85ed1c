/*
 * Constant tables hold the names, letters and groups, with one row per enum value, and the lookup
 * functions index them directly by that value. Row order therefore has to match enumerator order
 * in the header. Letters go the other way: a terrain is computed from its letter, while a hexside
 * feature is searched for in its table.
 */
#include "model/map/terrain.h"

namespace dunmarch {
namespace {

constexpr PerTerrain<const char*> terrainNames{{
    "Clear", "Water",  "Field", "Brush", "Vineyard", "Orchard", "Forest", "Marsh", "Swamp",      "Jungle",
    "Beach", "Broken", "Sand",  "Rough", "Bocage",   "Village", "Town",   "City",  "Industrial", "Impassible",
}};

// The letters must stay distinct, since `featureSlotOfLetter` returns the first row that matches.
constexpr PerHexsideFeature<HexsideFeatureInfo> hexsideFeatures{{{
    {.name = "Trail", .letter = 't', .group = HexsideGroup::Road, .mirrored = true},
    {.name = "Secondary", .letter = 's', .group = HexsideGroup::Road, .mirrored = true},
    {.name = "Primary", .letter = 'p', .group = HexsideGroup::Road, .mirrored = true},
    {.name = "Rail", .letter = 'r', .group = HexsideGroup::Road, .mirrored = true},
    {.name = "Stream", .letter = 'e', .group = HexsideGroup::Watercourse, .mirrored = true},
    {.name = "Gully", .letter = 'g', .group = HexsideGroup::Watercourse, .mirrored = true},
    {.name = "Canal", .letter = 'c', .group = HexsideGroup::Watercourse, .mirrored = true},
    {.name = "River", .letter = 'v', .group = HexsideGroup::Watercourse, .mirrored = true},
    {.name = "Ford", .letter = 'f', .group = HexsideGroup::Crossing, .mirrored = true},
    {.name = "Lt Bridge", .letter = 'l', .group = HexsideGroup::Crossing, .mirrored = true},
    {.name = "Med Bridge", .letter = 'm', .group = HexsideGroup::Crossing, .mirrored = true},
    {.name = "Hvy Bridge", .letter = 'h', .group = HexsideGroup::Crossing, .mirrored = true},
    {.name = "Dune", .letter = 'u', .group = HexsideGroup::Relief, .mirrored = true},
    {.name = "Embank", .letter = 'b', .group = HexsideGroup::Relief, .mirrored = false},
    {.name = "Dike", .letter = 'k', .group = HexsideGroup::Relief, .mirrored = true},
    {.name = "Escarp", .letter = 'a', .group = HexsideGroup::Relief, .mirrored = false},
    {.name = "Cliff", .letter = 'i', .group = HexsideGroup::Relief, .mirrored = false},
}}};

constexpr PerGroundCondition<const char*> groundConditionNames{
    {"Normal Conditions", "Soft Conditions", "Mud Conditions", "Snow Conditions", "Frozen Conditions"}};

}  // namespace

const char* terrainName(Terrain terrain) {
    return terrainNames[terrain];
}

// Letters follow the enum order from `Water` on: 'a' gives 1 (`Water`), 'f' gives 1 + 5 = 6
// (`Forest`) and 'r' gives 18 (`Industrial`). A terrain inserted in the enum shifts the meaning of
// the letters after it, and the upper limit 'r' has to move with it. Capitals fall outside the
// range and become `Impassible`.
Terrain terrainOfLetter(char letter) {
    if (letter == ' ') return Terrain::Clear;
    if (letter < 'a' || letter > 'r') return Terrain::Impassible;
    return static_cast<Terrain>(toInt(Terrain::Water) + (letter - 'a'));
}

const HexsideFeatureInfo& hexsideFeatureInfo(HexsideFeature feature) {
    return hexsideFeatures[feature];
}

std::optional<HexsideFeature> featureSlotOfLetter(char letter) {
    for (HexsideFeature feature : allHexsideFeatures) {
        if (hexsideFeatures[feature].letter == letter) return feature;
    }
    return std::nullopt;
}

// The range check keeps a value such as 5 from indexing past the table. `terrainName` and
// `hexsideFeatureInfo` have no such check and need a valid enumerator.
const char* groundConditionName(GroundCondition condition) {
    return groundConditionNames[isBelow(condition, groundConditionCount) ? condition : GroundCondition::Normal];
}

}  // namespace dunmarch
