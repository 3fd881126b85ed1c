#pragma once

#include <QRgb>
#include <vector>

#include "model/base/heap_string.h"
#include "model/battle/hex_unit.h"
#include "model/map/hex_coord.h"

// What the information panel says about a hex and its units, apart from where it is drawn.

namespace dunmarch {

class GameState;

namespace panelColour {
inline constexpr QRgb white = qRgb(255, 255, 255);
inline constexpr QRgb black = qRgb(0, 0, 0);
/// A value that differs from its base value.
inline constexpr QRgb yellow = qRgb(235, 235, 0);
inline constexpr QRgb red = qRgb(235, 0, 0);
inline constexpr QRgb orange = qRgb(255, 128, 0);
inline constexpr QRgb deepOrange = qRgb(235, 100, 0);
inline constexpr QRgb green = qRgb(0, 235, 0);
inline constexpr QRgb gold = qRgb(235, 192, 0);

constexpr QRgb yellowIf(bool modified) {
    return modified ? yellow : white;
}
}  // namespace panelColour

struct PanelText {
    HeapString text;
    QRgb colour = panelColour::white;
};

/// A label on the left, a value on the right.
struct PanelLine {
    HeapString label;
    HeapString value;
    QRgb colour = panelColour::white;
};

std::vector<PanelLine> terrainLines(const GameState& battle, HexCoord hex, std::string_view distanceUnit);

struct HexsideLabel {
    /// Roads and crossings are named outside the diagram's hexagon, water and relief inside.
    enum class Ring { Inner, Outer };

    HeapString text;
    HexDirection side;
    Ring ring;
};

std::vector<HexsideLabel> hexsideLabels(const GameState& battle, HexCoord hex);
/// Empty when the player may not know it.
HeapString stackingText(const GameState& battle, HexCoord hex);

struct UnitBoxTexts {
    HeapString name;
    PanelText strength;
    PanelText morale;
    /// Movement left, or whether the unit has fired or assaulted.
    PanelText state;
    PanelText fatigue;
    /// The three that matter most.
    std::vector<PanelText> statusWords;
};

UnitBoxTexts unitBoxTexts(const GameState& battle, const HexUnit& unit, HexCoord hex);

inline constexpr int detailNameCount = 7;

/// The component, the unit, and the organizations above it.
std::vector<PanelText> detailNames(const GameState& battle, const HexUnit& unit, const OobEntry* highlighted);
std::vector<PanelLine> detailValues(const GameState& battle, const HexUnit& unit, HexCoord hex);

}  // namespace dunmarch
