/*
 * Fills a HexMap from a text stream. The version picks one of two paths: a full map is read
 * section by section in file order and then held against its check value, while a composite loads
 * another file into the same map through readMap, then shifts and cuts it to a window. Failures
 * travel up as false to HexMap::read.
 */
#include <algorithm>
#include <numeric>

#include "model/base/data_file.h"
#include "model/base/value_limits.h"
#include "model/map/hex_map.h"

namespace dunmarch {
namespace {

constexpr int compositeVersion = 0;
constexpr int firstVersionWithRegions = 2;
constexpr int latestMapVersion = 2;
/// Composites nested deeper than this name each other in a circle.
constexpr int maxCompositeDepth = 32;

bool readMap(std::istream& in, HexMap& map, int depth);

// The product is taken in 64 bits so that two large counts cannot overflow; counts below 1 are
// taken as 1, as resizing makes them.
bool isTooLarge(int columns, int rows) {
    return std::int64_t{std::max(columns, 1)} * std::max(rows, 1) > HexMap::maxHexCount;
}

// The list ends at -1. Entries beyond the table's size are read and dropped, and those the file
// leaves out keep their earlier values.
void readElevationTable(std::istream& in, HexMap& map) {
    std::size_t index = 0;
    for (int value = 0; in >> value && value != -1; ++index) {
        if (index < map.elevations.size()) map.elevations[index] = std::clamp(value, -maxAmount, maxAmount);
    }
}

// With AreData a blank, or even a line end, fills a cell; with AreSkipped whitespace is passed
// over.
enum class Blanks { AreData, AreSkipped };

/// Hands one character for each hex to `store`; a row of the map is a line of the file.
bool readGrid(std::istream& in, MapSize size, Blanks blanks, auto store) {
    for (int y = 0; y < size.rows; ++y) {
        for (int x = 0; x < size.columns; ++x) {
            char c = 0;
            if (!(blanks == Blanks::AreData ? in.get(c) : in >> c)) return false;
            store(HexCoord{x, y}, c);
        }
        skipLine(in);
    }
    return true;
}

// '0' to '9' give 0 to 9 and 'a' to 'd' give 10 to 13; clamping the rest keeps the index inside
// HexMap::elevations.
std::uint8_t elevationOfCharacter(char c) {
    const int index = c >= '0' && c <= '9' ? c - '0' : c - 'a' + 10;
    return static_cast<std::uint8_t>(std::clamp(index, 0, HexMap::elevationCount - 1));
}

/// A character may hold more than six sides. The map keeps the sides; `surplus` gets the rest, which the file's check
/// value counts too.
bool readFeatureBlocks(std::istream& in, HexMap& map, PerHexsideFeature<int>& surplus) {
    for (char letter = 0; in >> letter && letter != 'x';) {
        const auto feature = featureSlotOfLetter(letter);
        if (!feature) return false;

        // A repeated block replaces the sides stored before, so its surplus starts over too.
        surplus[*feature] = 0;
        const auto storeSides = [&](HexCoord hex, char c) {
            // 'a' is 97 - 32 = 65: bit 1 (Up) is stored and 64 goes to the surplus.
            const int value = static_cast<signed char>(c) - ' ';
            const DirectionSet sides = DirectionSet::fromBits(value);
            map.hexes[hex].features[*feature] = sides;
            surplus[*feature] += value - sides.bits();
        };
        if (!readGrid(skipLine(in), map.size(), Blanks::AreData, storeSides)) return false;
    }
    skipLine(in);
    return true;
}

void readMapLabels(std::istream& in, SList<MapLabel>& labels) {
    labels.clear();
    for (MapLabel label; label.read(in);) labels.append(label);
}

bool readFullMap(std::istream& in, HexMap& map) {
    MapSize size;
    int checkValue = 0;
    if (!readFields(in, size.columns, size.rows, checkValue)) return false;
    if (size.columns < 1 || size.rows < 1 || isTooLarge(size.columns, size.rows)) return false;
    map.hexes.reset(size);
    map.regions.reset(size, HexMap::noRegion);

    readElevationTable(in, map);
    if (!readFields(in, map.orientation, map.auxiliaryValue)) return false;
    map.orientation = std::clamp(map.orientation, 0, HexMap::orientationCount - 1);
    skipLine(in);

    const auto storeTerrain = [&](HexCoord hex, char c) { map.hexes[hex].terrain = terrainOfLetter(c); };
    const auto storeElevation = [&](HexCoord hex, char c) { map.hexes[hex].elevationIndex = elevationOfCharacter(c); };
    const auto storeRegion = [&](HexCoord hex, char c) { map.regions[hex] = c - 'A'; };
    PerHexsideFeature<int> surplus;
    if (!readGrid(in, size, Blanks::AreData, storeTerrain)) return false;
    if (!readGrid(in, size, Blanks::AreData, storeElevation)) return false;
    if (!readFeatureBlocks(in, map, surplus)) return false;
    if (map.version >= firstVersionWithRegions && !readGrid(in, size, Blanks::AreSkipped, storeRegion)) return false;
    readMapLabels(in, map.labels);

    // Comes last because checksum() sums what has been stored; the 64-bit start value keeps the
    // addition from overflowing.
    return std::accumulate(surplus.begin(), surplus.end(), std::int64_t{map.checksum()}) == checkValue;
}

bool readComposite(std::istream& in, HexMap& map, int depth) {
    HeapString sourceName;
    sourceName.readLine(skipLine(in));
    HexCoord origin;
    MapSize window;
    if (!readFields(in, origin, window.columns, window.rows) || isTooLarge(window.columns, window.rows)) return false;

    std::ifstream source = openDataFile(sourceName);
    // The depth test stops the recursion, so at most 32 composites can stand above a full map. The
    // source's version replaces this one in the map.
    if (depth >= maxCompositeDepth || !readMap(source, map, depth + 1)) return false;

    const auto shiftFor = [](int start) { return -std::clamp(start, -HexMap::maxHexCount, HexMap::maxHexCount); };
    // Shifting must precede resizing, or cells beyond the window's size would be cut before they
    // could move in. With origin column 4, column 4 becomes column 0.
    map.shift(shiftFor(origin.x), shiftFor(origin.y));
    map.resize(window.columns, window.rows);

    // Read after the shift, these labels keep their positions as given. Each is placed by the
    // first label whose text sorts later, so equal texts are passed over.
    for (MapLabel label; label.read(in);) {
        const auto sortsLater = [&](const MapLabel& listed) { return listed.text > label.text; };
        map.labels.insert(std::ranges::find_if(map.labels, sortsLater), label);
    }
    return true;
}

bool readMap(std::istream& in, HexMap& map, int depth) {
    if (!readField(in, map.version) || map.version < compositeVersion || map.version > latestMapVersion) return false;
    return map.version == compositeVersion ? readComposite(in, map, depth) : readFullMap(in, map);
}

}  // namespace

bool MapLabel::read(std::istream& in) {
    if (!readFields(in, x, y, size, alignment, colour)) return false;
    size = std::clamp(size, 0, sizeCount - 1);
    return !text.readLine(skipSeparator(in)).fail();
}

bool HexMap::read(std::istream& in) {
    // The readers leave alone what the file lacks, so they must start from the defaults; the
    // second reset discards what a failed read had already stored.
    reset();
    if (readMap(in, *this, 0)) return true;
    reset();
    return false;
}

}  // namespace dunmarch
