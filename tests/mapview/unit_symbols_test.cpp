/*
 * Checks which sheet cell a unit gets and whether those cells really hold a picture. The first
 * tests pin the symbols of chosen units and headquarters. The later ones gather the cells that
 * combinations of type, class, mode and side lead to, or go through the nations, and search the
 * bitmaps themselves with hasPicture. Tests that load sheets create a GameFolder first.
 */
#include "mapview/units/unit_symbols.h"

#include <gtest/gtest.h>

#include "mapview/terrain/terrain_art.h"
#include "mapview/units/nation_sheets.h"
#include "mapview/units/organizations.h"
#include "support/battle_builder.h"
#include "support/gui/game_folder.h"

namespace dunmarch {
namespace {

// Joins the state and the entry of a spec into the unit that the cell functions take. The result
// points into the spec, so the spec must outlive it.
HexUnit unitOf(const UnitSpec& spec) {
    HexUnit unit = spec.state;
    unit.unit = &spec.entry;
    return unit;
}

bool hasPicture(const BitmapSurface& sheet, int cell, int size = symbolCellSize) {
    const QRect rect = symbolCellRect(cell, size);
    // A cell beyond the sheet counts as having no picture, and the loops below never read outside
    // the image.
    if (!sheet.image().rect().contains(rect)) return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qAlpha(sheet.image().pixel(x, y)) != 0) return true;
        }
    }
    return false;
}

TEST(UnitSymbols, CellsFollowTypeClassModeAndSide) {
    struct Case {
        UnitSpec unit;
        // In this order: the cell in the large 2D sheet, in the small one, the icon and the 3D
        // figure.
        std::array<int, 4> largeSmallIconFigure;
    };
    // Side changes only icon and figure: infantry of side 1 keeps 47 and 35 but has 107 and 36
    // instead of 155 and 42. The small cell is the large one less 12, except for infantry of the
    // helicopter class, where 197 goes with 89.
    const std::vector<Case> cases{
        {infantry(), {47, 35, 155, 42}},
        {infantry().side(1), {47, 35, 107, 36}},
        {infantry().movementClass(UnitClass::Helicopter), {197, 89, 155, 210}},
        {infantry().movementClass(UnitClass::Motorized).status(Status::TravelMode), {52, 40, 160, 186}},
        {armor().status(Status::RailMode), {93, 81, 185, 102}},
        {artillery().movementClass(UnitClass::Tracked), {58, 46, 167, 114}},
        {artillery().status(Status::TravelMode), {56, 44, 160, 198}},
        {helicopter().type(UnitType::Artillery), {94, 82, 189, 426}},
        {headquarters(), {46, 34, 154, 42}},
        {infantry().type(UnitType::None), {36, 24, 144, 42}},
    };
    for (const auto& [spec, expected] : cases) {
        const HexUnit unit = unitOf(spec);
        EXPECT_EQ((std::array{unitSymbolCell(unit), unitSymbolCell(unit, SymbolScale::Small), unitIconCell(unit),
                              unitCounterCell(unit)}),
                  expected);
    }
}

TEST(UnitSymbols, AnHqShowsTheSizeOfItsFormation) {
    for (auto [echelon, symbol] : {std::pair{Echelon::Corps, Symbol::CorpsHq},
                                   {Echelon::Platoon, Symbol::ArmyGroupHq},
                                   {Echelon::Kampfgruppe, Symbol::KampfgruppeHq}}) {
        // The headquarters is itself a platoon in all three battles, so the different symbols can
        // come only from the echelon of its formation.
        auto battle = BattleBuilder{}
                          .organization("F", echelon, 0)
                          .unit({1, 1}, headquarters().echelon(Echelon::Platoon).in("F"))
                          .build();
        EXPECT_EQ(symbolIndex(battle.unitAt({1, 1})), symbol);
        EXPECT_EQ(toInt(iconIndex(battle.unitAt({1, 1}))), toInt(symbol));
    }
}

TEST(UnitArt, EveryKindOfUnitHasItsPictures) {
    const GameFolder folder;
    // Many combinations lead to the same cell, and the sets keep it once, so it is searched and
    // reported once.
    std::set<int> large, small, figures;
    for (UnitType type : allUnitTypes) {
        for (UnitClass kind : allUnitClasses) {
            for (StatusFlags mode : std::array<StatusFlags, 3>{{{}, Status::TravelMode, Status::RailMode}}) {
                for (const UnitSpec& spec : {infantry(), infantry().side(1), artillery()}) {
                    const UnitSpec varied = UnitSpec(spec).type(type).movementClass(kind).status(mode);
                    // Symbols and icons lie in the same large sheet and are checked together.
                    large.insert({unitSymbolCell(unitOf(varied)), unitIconCell(unitOf(varied))});
                    small.insert(unitSymbolCell(unitOf(varied), SymbolScale::Small));
                    // The facings of a figure follow one another from the unit's cell: 42 to 47
                    // for plain infantry.
                    for (int facing = 0; facing < directionCount; ++facing)
                        figures.insert(unitCounterCell(unitOf(varied)) + facing);
                }
            }
        }
    }

    const auto expectPictures = [](const char* file, const std::set<int>& cells, int size) {
        const BitmapSurface sheet = loadSheet(file);
        for (int cell : cells) EXPECT_TRUE(hasPicture(sheet, cell, size)) << file << ", cell " << cell;
    };
    expectPictures(symbols2DLargeFile, large, 32);
    expectPictures(symbols2DSmallFile, small, 32);
    expectPictures(symbols3DFiles.full, figures, 32);
    expectPictures(symbols3DFiles.half, figures, 16);
}

TEST(UnitArt, EveryNationHasItsCountersAndNoOtherValueHasAny) {
    const GameFolder folder;
    // File, number of cells for each nation and cell size. The half sheets hold as many cells as
    // the full ones at half the size.
    for (auto [file, cells, size] : {std::tuple{symbols2DLargeFile, 5, 32},
                                     {symbols2DSmallFile, 4, 32},
                                     {symbols3DFiles.full, 5, 32},
                                     {symbols3DFiles.half, 5, 16},
                                     {counters3DFiles.full, 3, 64},
                                     {counters3DFiles.half, 3, 32}}) {
        const NationSheets sheets(file);
        // None is a value that can be looked up like the others, and it must yield an empty sheet,
        // not one of a nation.
        EXPECT_TRUE(sheets[Nationality::None].empty());
        for (Nationality nation : allNationalities) {
            for (int cell = 0; cell < cells; ++cell) {
                EXPECT_TRUE(hasPicture(sheets[nation], cell, size)) << nationalityToken(nation) << '/' << file;
            }
        }
    }
}

TEST(DivisionalMarking, TheColourComesFromTheName) {
    const auto colourOf = [](const char* name) { return organizationColour(infantry().name(name).entry); };
    EXPECT_EQ(colourOf("AB"), QColor(153, 153, 255));
    EXPECT_EQ(colourOf(""), QColor(51, 51, 51));
    // Where char is signed this byte is -23 and not 233, so the case pins the colour for names
    // beyond ASCII.
    EXPECT_EQ(colourOf("\xe9"), QColor(0, 153, 51));
}

}  // namespace
}  // namespace dunmarch
