#pragma once

#include <QPoint>
#include <QRect>

#include "mapview/units/unit_pictures.h"
#include "model/base/enums.h"
#include "model/base/side.h"
#include "model/map/hex_direction.h"

// Where each picture lies on the sheets of symbols, counters and explosions. The art generator draws by these
// numbers and the game reads by them. The general sheets are in "Map/"; each nation's folder has its own.

namespace dunmarch {

/// The files of a 3D sheet, for 3D Normal and for 3D Zoom-Out.
struct SheetFiles {
    const char* full;
    const char* half;
};

inline constexpr const char* symbols2DLargeFile = "2DSymbolsLg.bmp";
inline constexpr const char* symbols2DSmallFile = "2DSymbolsSm.bmp";
inline constexpr SheetFiles symbols3DFiles{"3DSymbols100.bmp", "3DSymbols50.bmp"};
inline constexpr SheetFiles counters3DFiles{"3DCounters100.bmp", "3DCounters50.bmp"};
inline constexpr SheetFiles explosionFiles{"3DExplosions100.bmp", "3DExplosions50.bmp"};
inline constexpr SheetFiles firingFiles{"3DFiring100.bmp", "3DFiring50.bmp"};

/// Of every sheet but those of 3D Zoom-Out, whose cells are half as large.
inline constexpr int symbolCellSize = 32;
inline constexpr int symbolCellsPerRow = 12;

constexpr QRect symbolCellRect(int cell, int size = symbolCellSize) {
    return {cell % symbolCellsPerRow * size, cell / symbolCellsPerRow * size, size, size};
}

/// Where a cell is drawn that is centred on a point.
constexpr QRect squareAround(QPoint centre, int size) {
    return {centre.x() - size / 2, centre.y() - size / 2, size, size};
}

/// Of the 2D sheets.
enum class SymbolScale { Large, Small };

/// The general 2D sheets.
namespace cell2D {

inline constexpr int occupied = 0;
/// For a strength of 1 to 3.
constexpr int mines(int strength) {
    return strength;
}
inline constexpr int unidentified = 4;
inline constexpr int bunker = 5;
inline constexpr int improvedPosition = 6;
constexpr int supplySource(Side side) {
    return 7 + side;
}
inline constexpr int obstacles = 9;
inline constexpr int pillbox = 10;
inline constexpr int trench = 11;
inline constexpr int damagedHexside = 12;
/// Of fire and of an assault.
inline constexpr int target = 13;
inline constexpr int travelMode = 14;
inline constexpr int breach = travelMode;
constexpr int moveMark(HexDirection direction) {
    return 15 + directionIndex(direction);
}
inline constexpr int disrupted = 21;
inline constexpr int broken = 22;
inline constexpr int spotted = 23;

constexpr int airDefence(Side side, SymbolScale scale) {
    return (scale == SymbolScale::Large ? 201 : 93) + side;
}
constexpr int chemicals(SymbolScale scale) {
    return scale == SymbolScale::Large ? 203 : 95;
}
constexpr int deception(Side side, SymbolScale scale) {
    return (scale == SymbolScale::Large ? 204 : 96) + side;
}

/// The small sheet has no icons, so the symbols that follow them move up.
constexpr int symbolPlace(Symbol symbol, SymbolScale scale) {
    return toInt(symbol) - (scale == SymbolScale::Small && symbol >= Symbol::Missiles ? 96 : 0);
}
constexpr int symbol(Symbol symbol, SymbolScale scale) {
    return symbolPlace(symbol, scale) + (scale == SymbolScale::Large ? 36 : 24);
}

// Only on the large sheet.
inline constexpr int compass = 24;
inline constexpr int localControl = 25;
inline constexpr int localLastMinute = 26;
inline constexpr int remoteControl = 27;
inline constexpr int remoteLastMinute = 28;
inline constexpr int blockingHex = 29;
constexpr int engineerBridge(HexDirection direction) {
    return 30 + directionIndex(direction);
}
constexpr int icon(Icon icon, Side side) {
    return toInt(icon) + (side == 0 ? 144 : 96);
}
inline constexpr int changedHex = 191;

constexpr int rowCount(SymbolScale scale) {
    return scale == SymbolScale::Large ? 18 : 11;
}

}  // namespace cell2D

/// How a counter is framed: its place in the first row of a nation's 2D sheets and 3D counter sheets.
enum class CounterLook { Plain, Highlighted, AltHighlighted };

/// The other cells of a nation's 2D sheets.
namespace nationCell2D {
inline constexpr int objective = 3;
inline constexpr int emblem = 4;
}  // namespace nationCell2D

/// The general 3D symbol sheets.
namespace cell3D {

inline constexpr int plainBase = 0;
inline constexpr int highlight = 1;
/// For a strength of 1 to 3.
constexpr int mines(int strength) {
    return 5 - strength;
}
inline constexpr int assault = 5;
inline constexpr int blockingHex = 9;
/// Also marks a deception unit.
constexpr int unidentified(Side side) {
    return side == 0 ? 10 : 11;
}
constexpr int moveMark(HexDirection direction) {
    return 12 + directionIndex(direction);
}
inline constexpr int chemicals = 18;
constexpr int supplySource(Side side) {
    return 19 + side;
}
constexpr int airDefence(Side side) {
    return 21 + side;
}
constexpr int engineerBridge(HexDirection direction) {
    return 24 + directionIndex(direction);
}
inline constexpr int changedHex = 35;
/// The figure facing Up; the other facings follow clockwise.
constexpr int figure(Figure figure, Side side) {
    return toInt(figure) * symbolCellsPerRow + (side == 0 ? 42 : 36);
}

inline constexpr int rowCount = 37;

}  // namespace cell3D

/// A nation's 3D symbol sheets.
namespace nationCell3D {
constexpr int base(bool selected, bool highlighted) {
    return (selected ? 0 : 2) + (highlighted ? 1 : 0);
}
inline constexpr int objective = 4;
}  // namespace nationCell3D

/// At the full scale. The general sheet holds one blank counter.
inline constexpr int counter3DSize = 64;
inline constexpr int counter3DThickness = 6;

/// The rows of the explosion sheets.
enum class Explosion {
    Shell = 1,
    Mine,
    Bomb,
    SmallArms,
    AutomaticFire,
    LightShell,
    MediumShell,
    HeavyShell,
    Assault,
};

inline constexpr int explosionFrameCount = symbolCellsPerRow;
/// The firing sheets have one row for each facing.
inline constexpr int muzzleFlashFrameCount = 7;

}  // namespace dunmarch
