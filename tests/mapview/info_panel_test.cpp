/*
 * Clicks through the unit boxes of a stack in the info panel, then checks the texts of a box with
 * and without fog of war and the names under which unit pictures are looked up. The first test
 * depends on pixel positions in a panel of fixed size; the others call plain functions and need no
 * widget.
 */
#include "mapview/info_panel.h"

#include <gmock/gmock.h>

#include <QTest>

#include "ai/game_state.h"
#include "mapview/panel/panel_texts.h"
#include "support/battle_builder.h"
#include "support/gui/game_folder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr HexCoord here{2, 2};

TEST(InfoPanel, ClicksSelectTheUnitsThatAreScrolledIntoView) {
    const GameFolder folder;
    BattleBuilder builder;
    for (int i = 0; i < 5; ++i) builder.unit(here, infantry());
    auto battle = builder.build<GameState>();
    InfoPanel panel(battle);
    panel.resize(188, 400);
    panel.show();
    panel.setHex(here);
    const auto clickAt = [&](QPoint point) { QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, point); };

    // Two boxes fit, and the arrows follow them.
    clickAt({90, 140});
    // This hits the arrow that scrolls down by one unit, so the same point selects index 1 before
    // it and index 2 after it.
    clickAt({140, 258});
    clickAt({90, 140});
    EXPECT_THAT(panel.selectedIndexes(), ElementsAre(1, 2));
    // The top box now holds index 1, and a click on a selected unit deselects it.
    clickAt({90, 10});
    EXPECT_THAT(panel.selectedIndexes(), ElementsAre(2));

    // Stack positions count from 1, so position 3 is the selected index 2, and the selection must
    // go with it.
    battle.removeStackUnits(here, {3, 4, 5});
    EXPECT_THAT(panel.selectedIndexes(), ElementsAre());
}

TEST(InfoPanel, ABoxShowsTheThreeWordsThatMatterMostAndFogHidesTheValues) {
    // Four troubles compete for three places. Isolation loses at first, but fog hides the low
    // ammunition and so makes room for it.
    const StatusFlags troubles = Status::Isolated | Status::Disrupted | Status::LowAmmo | Status::DiggingIn;
    auto battle = BattleBuilder{}.unit(here, infantry().strength(250).fatigue(300).status(troubles)).build<GameState>();
    const auto word = [](const char* text) { return Field(&PanelText::text, text); };

    UnitBoxTexts texts = unitBoxTexts(battle, battle.unitAt(here), here);
    EXPECT_EQ(texts.strength.text, "250 Men (50%)");
    EXPECT_EQ(texts.fatigue.text, "Max Fatigue");
    EXPECT_THAT(texts.statusWords, ElementsAre(word(" DISRUPTED "), word(" Digging-In "), word(" LOW AMMO ")));

    battle.setFogOfWar(0, true);
    texts = unitBoxTexts(battle, battle.unitAt(here), here);
    EXPECT_EQ(texts.name, "Unknown");
    EXPECT_EQ(texts.strength.text, "XXX Men");
    EXPECT_EQ(texts.state.text, "Movement ?");
    EXPECT_THAT(texts.statusWords, ElementsAre(word(" DISRUPTED "), word(" Digging-In "), word(" ISOLATED ")));
}

TEST(UnitPictures, ANameLosesItsDecorationsOneByOneAndStaysInItsFolder) {
    std::vector<std::string> tried;
    // Each round feeds the shortened name back in, until an empty result says that nothing is left
    // to try. The 8 characters cut off are the folder, "X/Units/".
    for (HeapString name = "X/Units/GE Tank 1943 - AB.bmp"; !name.empty(); name = shortenPictureName(name)) {
        tried.push_back(name.substr(8));
    }
    EXPECT_THAT(tried, ElementsAre("GE Tank 1943 - AB.bmp", "Tank 1943 - AB.bmp", "Tank - AB.bmp", "Tank.bmp"));
    EXPECT_EQ(shortenPictureName("X Cobra Co.bmp"), "");
    // The backslash becomes a hyphen, so the leading dots cannot lead out of the folder; the inch
    // mark becomes "in" and '43 becomes 1943.
    EXPECT_EQ(unitPictureName(infantry().component("..\\3\" '43").entry), "Israeli/Units/..-3in 1943.bmp");
}

}  // namespace
}  // namespace dunmarch
