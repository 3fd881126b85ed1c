// The standard military map symbols: a frame, the signs of the arm inside it, and the means of transport below.

#include <ranges>

#include "unit_art/shapes.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

/// What stands inside the frame: the large picture on the left, the small one on the right.
using Sign = std::string_view;

// The cuts taken from each picture's text: columns 0 to 14 for the large one and 16 to 22 for the
// small one, with column 15 as the gap. A picture may have fewer rows than its cut, because
// QImage::copy fills what lies outside the image with zero pixels.
constexpr QRect largeSign{0, 0, 15, 9};
constexpr QRect smallSign{16, 0, 7, 5};

constexpr Sign infantry = R"(
#.............# #.....#
.##.........##. .##.##.
...##.....##... ...#...
.....##.##..... .##.##.
.......#....... #.....#
.....##.##.....
...##.....##...
.##.........##.
#.............#)";
constexpr Sign cavalry = R"(
..............# ......#
............##. ....##.
..........##... ...#...
........##..... .##....
.......#....... #......
.....##........
...##..........
.##............
#..............)";
constexpr Sign armor = R"(
............... .......
...#########... ..###..
..#.........#.. .#...#.
.#...........#. ..###..
.#...........#. .......
.#...........#.
..#.........#..
...#########...
...............)";
constexpr Sign artillery = R"(
............... .......
............... ..###..
......###...... ..###..
.....#####..... ..###..
.....#####..... .......
.....#####.....
......###......)";
// The large bars keep to columns 0, 1, 13 and 14, so they flank the artillery disc in columns 5 to
// 9 without touching it.
constexpr Sign heavy = R"(
##...........## #.....#
##...........## #.....#
##...........## #.....#
##...........## #.....#
##...........## #.....#
##...........##
##...........##
##...........##
##...........##)";
constexpr Sign directFire = R"(
............... .......
............... .###...
....###........ .######
...#####....... .###...
...##########.. .......
...#####.......
....###........)";
constexpr Sign rockets = R"(
.......#....... ...#...
......#.#...... ..#.#..
.....#.#.#..... .#...#.
......#.#...... ...#...
.....#...#..... ...#...
......###......
......###......
......###......)";
constexpr Sign missiles = R"(
............... ...#...
.......#....... ..###..
......###...... ..###..
......###...... ..###..
......###...... .#.#.#.
......###......
.....#####.....
.....#.#.#.....)";
constexpr Sign antiTank = R"(
.......#....... ...#...
......#.#...... ..#.#..
.....#...#..... ..#.#..
....#.....#.... .#...#.
....#.....#.... #.....#
...#.......#...
..#.........#..
.#...........#.
#.............#)";
constexpr Sign airDefence = R"(
............... .......
............... .......
............... ..###..
............... .#...#.
.....#####..... #.....#
...##.....##...
..#.........#..
.#...........#.
#.............#)";
constexpr Sign engineers = R"(
............... .......
............... .#####.
............... .#.#.#.
...#########... .#.#.#.
...#...#...#... .......
...#...#...#...
...#...#...#...)";
constexpr Sign mortars = R"(
.......#....... ...#...
......###...... ..###..
.....#.#.#..... ...#...
.......#....... ..#.#..
.......#....... ...#...
......###......
......#.#......
......###......)";
// Fills the gap at the foot of the infantry cross: the pixels in rows 7 and 8 fall between its
// arms, which by then are within the outermost three columns on each side.
constexpr Sign parachute = R"(
............... .......
............... .......
............... .......
............... .......
............... ..#.#..
...............
...............
.....##.##.....
....#..#..#....)";
constexpr Sign dagger = R"(
.......#....... ...#...
.....#####..... ..###..
.......#....... ...#...
.......#....... ...#...
.......#....... ...#...
.......#.......
.......#.......
.......#.......)";
// Sits in the notch at the top of the infantry cross and in the gap between the two halves of the
// propeller, so it stays readable with either. A change to one of these three pictures can make
// them collide.
constexpr Sign rotor = R"(
....##...##.... ..#.#..
......#.#...... ...#...
.......#.......)";
constexpr Sign staff = R"(
############### #######
############### #######
############### .......)";
// Has no small picture. The small cut starts at column 16, past the end of these rows, so a small
// headquarters shows just the bar of `staff`. The letters start in row 4, below the three rows of
// the large bar.
constexpr Sign staffLetters = R"(
...............
...............
...............
...............
...#.#..###....
...###..#.#....
...#.#..#.#....
...#.#..####...)";
constexpr Sign train = R"(
............... .......
..####....##... .##..#.
..#..#....##... .#####.
..###########.. .#####.
..###########.. .#.#.#.
..###########..
...##..##..##..
...##..##..##..)";
constexpr Sign anchor = R"(
.......#....... ...#...
......#.#...... ..###..
.......#....... ...#...
.....#####..... .#.#.#.
.......#....... ..###..
...#...#...#...
....#..#..#....
.....#####.....)";
constexpr Sign propeller = R"(
............... .......
............... ##...##
..###.....###.. #######
.#####...#####. ##...##
.#############. .......
.#####...#####.
..###.....###..)";
constexpr Sign supply = R"(
............... .......
............... .......
............... .......
............... #######
............... .......
...............
###############)";

/// What stands below or above the frame, laid out like a sign.
using Mark = std::string_view;

// Marks have two rows for the large picture and one for the small. They are cut as tall as a sign,
// but the rows below these come out empty.
constexpr Mark wheels = R"(
.###.......###. .#...#.
.###.......###.)";
constexpr Mark manyWheels = R"(
.###..###..###. .#.#.#.
.###..###..###.)";
constexpr Mark halftracks = R"(
.###...#######. .#.###.
.###....#####..)";
constexpr Mark tracks = R"(
.#############. .#####.
..###########..)";
constexpr Mark skis = R"(
..............# #######
.#############.)";
constexpr Mark bicycle = R"(
......#.#...... ...#...
......###......)";
constexpr Mark motorcycle = R"(
....###.###.... ..#.#..
....###.###....)";

// The views refer to string literals, which last as long as the program, so copying a design
// copies no text. An empty `below` or `echelon` means that nothing is drawn there.
struct Design {
    std::vector<Sign> signs;
    Mark below;
    /// The size of a headquarters' formation, in the letters of `echelonSign`.
    std::string_view echelon;
};

Design headquarters(std::string_view echelon) {
    return {.signs = {staff, staffLetters}, .echelon = echelon};
}

const std::map<Symbol, Design>& designs() {
    using enum Symbol;
    // Built on the first call and shared from then on. In a row such as `{{artillery, armor},
    // tracks}` the inner braces hold the signs, painted over one another, and the item after them
    // is the mark below. Symbols may share a picture, as Cavalry and Recon do. `drawMapSymbols`
    // walks this table, so a symbol without a row gets no cell there, and asking `mapSymbolCell`
    // for it throws std::out_of_range.
    static const std::map<Symbol, Design> table{
        {ArmyGroupHq, headquarters("XXXXX")},
        {ArmyHq, headquarters("XXXX")},
        {CorpsHq, headquarters("XXX")},
        {DivisionHq, headquarters("XX")},
        {BrigadeHq, headquarters("X")},
        {RegimentHq, headquarters("III")},
        {BattalionHq, headquarters("II")},
        {CompanyHq, headquarters("I")},
        {KampfgruppeHq, headquarters("[III]")},
        {CombatCommandHq, headquarters("[X]")},
        {TaskForceHq, headquarters("[II]")},
        {Infantry, {{infantry}}},
        {SkiInfantry, {{infantry}, skis}},
        {BicycleInfantry, {{infantry}, bicycle}},
        {Cavalry, {{cavalry}}},
        {MotorcycleInfantry, {{infantry}, motorcycle}},
        {MotorizedInfantry, {{infantry}, wheels}},
        {MechanizedInfantry, {{infantry, armor}}},
        {Armor, {{armor}}},
        {Artillery, {{artillery}}},
        {MotorizedArtillery, {{artillery}, wheels}},
        {ArmoredArtillery, {{artillery}, halftracks}},
        {TrackedArtillery, {{artillery, armor}, tracks}},
        {Rockets, {{rockets}}},
        {MotorizedRockets, {{rockets}, wheels}},
        {ArmoredRockets, {{rockets}, tracks}},
        {AntiTank, {{antiTank}}},
        {MotorizedAntiTank, {{antiTank}, wheels}},
        {HalftrackAntiTank, {{antiTank}, halftracks}},
        {TrackedAntiTank, {{antiTank}, tracks}},
        {Engineers, {{engineers}}},
        {ArmoredEngineers, {{engineers}, tracks}},
        {Recon, {{cavalry}}},
        {MotorizedRecon, {{cavalry}, wheels}},
        {ArmoredCarRecon, {{cavalry, armor}, manyWheels}},
        {HalftrackRecon, {{cavalry, armor}, halftracks}},
        {TrackedRecon, {{cavalry, armor}}},
        {Aa, {{airDefence}}},
        {MotorizedAa, {{airDefence}, wheels}},
        {ArmoredCarAa, {{airDefence}, manyWheels}},
        {HalftrackAa, {{airDefence}, halftracks}},
        {TrackedAa, {{airDefence}, tracks}},
        {MachineGuns, {{infantry, heavy}}},
        {Mortars, {{mortars}}},
        {HalftrackMortars, {{mortars}, halftracks}},
        {ArmoredMortars, {{mortars}, tracks}},
        {Paratroops, {{infantry, parachute}}},
        {Commandos, {{infantry, dagger}}},
        {HeavyAa, {{airDefence, heavy}}},
        {MotorizedHeavyAa, {{airDefence, heavy}, wheels}},
        {ArmoredCarHeavyAa, {{airDefence, heavy}, manyWheels}},
        {HalftrackHeavyAa, {{airDefence, heavy}, halftracks}},
        {TrackedHeavyAa, {{airDefence, heavy}, tracks}},
        {HeavyArtillery, {{artillery, heavy}}},
        {MotorizedHeavyArtillery, {{artillery, heavy}, wheels}},
        {ArmoredHeavyArtillery, {{artillery, heavy}, halftracks}},
        {TrackedHeavyArtillery, {{artillery, heavy}, tracks}},
        {Entrained, {{train}}},
        {DirectFireGuns, {{directFire}}},
        {Naval, {{anchor}}},
        {Aircraft, {{propeller}}},
        {ReconAircraft, {{propeller, cavalry}}},
        {Missiles, {{missiles}}},
        {MotorizedMissiles, {{missiles}, wheels}},
        {ArmoredCarMissiles, {{missiles}, manyWheels}},
        {HalftrackMissiles, {{missiles}, halftracks}},
        {TrackedMissiles, {{missiles}, tracks}},
        {AirmobileInfantry, {{infantry, rotor}}},
        {AirmobileWeapons, {{propeller, rotor}}},
        {Supply, {{supply}}},
    };
    return table;
}

/// Three pixels high. Brackets stand for the roof that marks a battle group.
QImage echelonSign(std::string_view letters) {
    // Glyphs differ in width, 3 for X, 2 for a bracket and 1 for I, but each needs all three rows.
    // A letter without an entry makes `at` throw.
    const std::map<char, std::array<std::string_view, 3>> font{
        {'X', {"#.#", ".#.", "#.#"}}, {'I', {"#", "#", "#"}}, {'[', {"##", "#.", "#."}}, {']', {"##", ".#", ".#"}}};
    std::string text;
    // Builds the sign row by row, with a dot after each letter as the gap. The dot after the last
    // letter becomes the line break, so "II" gives "#.#" three times and "[X]" starts with
    // "##.#.#.##". `letters` must not be empty, because `text.back()` needs a character to
    // replace.
    for (int row = 0; row < 3; ++row) {
        for (char letter : letters) (text += font.at(letter)[row]) += '.';
        text.back() = '\n';
    }
    return pixelArt(text);
}

}  // namespace

QImage mapSymbolCell(Symbol symbol, SymbolScale scale) {
    const Design& design = designs().at(symbol);
    const QRect source = scale == SymbolScale::Large ? largeSign : smallSign;
    QRect inside = source;
    // Both cuts have odd sides, so they centre exactly on pixel (16, 15): the large picture covers
    // columns 9 to 23 and rows 11 to 19, the small one columns 13 to 19 and rows 13 to 17.
    inside.moveCenter({16, 15});

    // The inside stays transparent, for the divisional marking to show through.
    Sheet cell(symbolCellSize, symbolCellSize);
    cell.paint([&](QPainter& painter) {
        // Half a pixel outwards on each side brings the line onto pixel centres, so the frame is
        // one sharp pixel wide and lies just outside the picture: at the large scale in columns 8
        // and 24 and rows 10 and 20.
        painter.fillPath(stroked(box(QRectF(inside).adjusted(-0.5, -0.5, 0.5, 0.5)), 1), QColor(printBlack));
        for (Sign sign : design.signs) painter.drawImage(inside.topLeft(), pixelArt(sign).copy(source));
        if (!design.below.empty()) {
            // QRect counts its bottom as the last row inside, so one step down is the frame and
            // two steps down is the first free row: 19, 20 and 21 at the large scale.
            painter.drawImage(inside.bottomLeft() + QPoint(0, 2), pixelArt(design.below).copy(source));
        }
        if (scale == SymbolScale::Large && !design.echelon.empty()) {
            // With the inside starting at row 11 this centres on 7.5, so the three rows of the
            // sign cover 6 to 8 and leave row 9 clear above the frame.
            drawCentred(painter, echelonSign(design.echelon), {cellMiddle.x(), inside.top() - 3.5});
        }
    });
    return cell.image();
}

void drawMapSymbols(CellSheet& sheet, SymbolScale scale) {
    for (Symbol symbol : std::views::keys(designs())) {
        // At the large scale these two are left out, since they share their cells with icons,
        // which `write2DSheets` has drawn into the same sheet after this function.
        const bool sharesIconCell =
            scale == SymbolScale::Large && isAnyOf(symbol, Symbol::Aircraft, Symbol::ReconAircraft);
        if (!sharesIconCell) sheet.placeInCell(cell2D::symbol(symbol, scale), mapSymbolCell(symbol, scale));
    }
}

}  // namespace dunmarch::art
