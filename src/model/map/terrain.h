#pragma once

#include <cstdint>
#include <optional>

#include "model/base/enums.h"

namespace dunmarch {

enum class Terrain : std::uint8_t {
    Clear,
    Water,
    Field,
    Brush,
    Vineyard,
    Orchard,
    Forest,
    Marsh,
    Swamp,
    Jungle,
    Beach,
    Broken,
    Sand,
    Rough,
    Bocage,
    Village,
    Town,
    City,
    Industrial,
    Impassible,
};

inline constexpr int terrainCount = 20;
inline constexpr auto allTerrains = enumValues<Terrain, terrainCount>();
template <class T>
using PerTerrain = EnumArray<Terrain, T, terrainCount>;

const char* terrainName(Terrain terrain);
/// The terrain for a character of the map file; any that stands for no other is `Impassible`.
Terrain terrainOfLetter(char letter);
constexpr bool isBuiltUp(Terrain terrain) {
    return terrain >= Terrain::Village && terrain <= Terrain::Industrial;
}

/// What a side of a hex can carry.
enum class HexsideFeature : std::uint8_t {
    Trail,
    Secondary,
    Primary,
    Rail,
    Stream,
    Gully,
    Canal,
    River,
    Ford,
    LightBridge,
    MediumBridge,
    HeavyBridge,
    Dune,
    Embankment,
    Dike,
    Escarpment,
    Cliff,
};

inline constexpr int hexsideFeatureCount = 17;
inline constexpr auto allHexsideFeatures = enumValues<HexsideFeature, hexsideFeatureCount>();
template <class T>
using PerHexsideFeature = EnumArray<HexsideFeature, T, hexsideFeatureCount>;

/// When a feature is mirrored onto a neighbour, it displaces the others of its group.
enum class HexsideGroup { Road, Watercourse, Crossing, Relief };

struct HexsideFeatureInfo {
    const char* name;
    char letter;
    HexsideGroup group;
    /// Both hexes of the hexside carry it.
    bool mirrored;
};

const HexsideFeatureInfo& hexsideFeatureInfo(HexsideFeature feature);
inline const char* hexsideFeatureName(HexsideFeature feature) {
    return hexsideFeatureInfo(feature).name;
}
inline bool isSharedHexsideFeature(HexsideFeature feature) {
    return hexsideFeatureInfo(feature).mirrored;
}
std::optional<HexsideFeature> featureSlotOfLetter(char letter);
/// Trail, Secondary, Primary or Rail.
constexpr bool isRoadFeature(HexsideFeature feature) {
    return feature <= HexsideFeature::Rail;
}

enum class GroundCondition { Normal, Soft, Mud, Snow, Frozen };

inline constexpr int groundConditionCount = 5;
inline constexpr auto allGroundConditions = enumValues<GroundCondition, groundConditionCount>();
template <class T>
using PerGroundCondition = EnumArray<GroundCondition, T, groundConditionCount>;

/// "Mud Conditions" and so on; an unknown value is named like `Normal`.
const char* groundConditionName(GroundCondition condition);
constexpr bool isWintry(GroundCondition condition) {
    return isAnyOf(condition, GroundCondition::Snow, GroundCondition::Frozen);
}

}  // namespace dunmarch
