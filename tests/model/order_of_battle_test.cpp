/*
 * Reads the indented text of an order of battle into a tree of formations and units, writes it
 * back, and queries the tree by id, name and command. Begin and End nest the entries, and an entry
 * without a nationality takes it from above. The same tree can be read into again, even after a
 * failed read. The last tests need no text and check single units and nationality tokens.
 */
#include "model/oob/order_of_battle.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/base/startup_settings.h"
#include "support/data_file_text.h"
#include "support/text_edit.h"
#include "support/unit_spec.h"

namespace dunmarch {
namespace {

const std::string corps = R"(1
9
Israeli K 1 North Corps
  Begin
  D 2 7th Division
    Begin
    D. 3 HQ MOT 100 4 0 1 0 0 1 0 0 1 0 12 1 10 0 7th HQ, Staff
    B 4 1st Battalion
      Begin
      American-AB C. 5 PAR FT 120 5 1 2 3 4 5 6 7 8 9 10 11 12 1032 Able Company, Rifles, M1
      End
    End
  KG 6 Group Oren
    Begin
    K. 7 DES NAV 3 4 0 1 0 0 1 0 0 1 0 12 1 10 0 Eilat, Guns
    End
  End
)";

bool read(OrderOfBattle& orderOfBattle, const std::string& text) {
    std::istringstream in(text);
    return orderOfBattle.read(in);
}

TEST(OrderOfBattle, IsWrittenAsItWasRead) {
    OrderOfBattle tree;
    // Extra spaces around the comma and CR LF line ends are read but not written back.
    ASSERT_TRUE(read(tree, withCrLf(TextEdit{"7th HQ, Staff", "7th HQ  ,  Staff"}.appliedTo(corps))));
    EXPECT_EQ(oobFileText(tree), corps);

    const OobUnit& able = *tree.findUnit(5);
    EXPECT_EQ(able.name, "Able Company");
    // The first comma parts name and component, so the second stays in the component.
    EXPECT_EQ(able.component, "Rifles, M1");
    EXPECT_EQ(able.nationality, Nationality::AmericanAirborne);
    EXPECT_EQ(able.flags, Capability::Paradrop | Capability::ThermalImaging);
    // The text gives these twelve fields the values 1 to 12 in order, so two swapped fields would
    // show.
    EXPECT_EQ((std::array{able.hardAttack, able.hardRange, able.hardMinRange, able.softAttack, able.softRange,
                          able.softMinRange, able.aaAttack, able.aaRange, able.aaMinRange, able.defense, able.assault,
                          able.speed}),
              (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(tree.findUnit(7)->nationality, Nationality::Israeli);
}

TEST(OrderOfBattle, MayEndEarlyButNotBeMalformed) {
    OrderOfBattle tree;
    EXPECT_TRUE(read(tree, ""));
    // The text is cut before the first End, with three levels still open.
    EXPECT_TRUE(read(tree, corps.substr(0, corps.find("End"))));

    const TextEdit damages[] = {
        {"1\n9", "one\n9"},    {"1\n9", "1\nnine"},    {"Israeli K", "K"}, {"American-AB", "American-Airborne"},
        {"D 2", "Q 2"},        {"D 2", "D two"},       {"Begin", "begin"}, {" C. 5", " R. 5"},
        {"PAR FT", "PARA FT"}, {"PAR FT", "PAR Foot"}, {"120 5", "120 B"},
    };
    for (const TextEdit& damage : damages) EXPECT_FALSE(read(tree, damage.appliedTo(corps))) << damage.to;

    // Nesting this deep must be refused, because a reader that recursed without a limit would use
    // up the stack.
    std::string bottomless = "1\n1\nIsraeli ";
    for (int depth = 0; depth < 100'000; ++depth) bottomless += "D 1 Deep\nBegin\n";
    EXPECT_FALSE(read(tree, bottomless));
}

TEST(OrderOfBattle, KnowsWhoCommandsWhom) {
    OrderOfBattle tree;
    ASSERT_TRUE(read(tree, corps));
    const OobUnit& able = *tree.findUnit(5);

    // Able's battalion is passed over for the division, which holds headquarters 3. Neither Group
    // Oren nor the corps holds one directly, and Eilat counts as independent.
    EXPECT_EQ(commandFormationName(able), "7th Division");
    EXPECT_EQ(commandFormationName(*tree.findUnit(7)), "Independent Unit");
    EXPECT_TRUE(tree.findById(2)->isInCommandGroupOf(able));
    // The command group does not extend up to the corps, although the corps contains Able three
    // levels down.
    EXPECT_FALSE(tree.findById(1)->isInCommandGroupOf(able));
    EXPECT_TRUE(tree.findById(1)->containsEntry(able));
    EXPECT_FALSE(tree.findById(6)->containsEntry(able));
    EXPECT_EQ(tree.findByText("7th"), (std::vector{tree.findById(2), tree.findById(3)}));

    StrengthTally tally;
    tree.findById(1)->tallyStrength(tally);
    // The headquarters' 100 and Able's 120 make 220; Eilat adds 1, not its strength of 3.
    EXPECT_EQ(tally.totals, (StrengthTotals{{220, 0, 0, 0, 1, 0}}));
    EXPECT_EQ(tally.unitCount, 2);
}

TEST(OrderOfBattle, ASharedIdNamesTheFirstEntryEvenAfterAMove) {
    OrderOfBattle tree;
    ASSERT_TRUE(read(tree, TextEdit{"K. 7", "K. 5"}.appliedTo(corps)));
    tree.indexIds();
    OobEntry& able = *tree.findById(5);
    EXPECT_EQ(able.name, "Able Company");

    // takeChild hands the entry over and addChild puts it behind Eilat, so Eilat is now the first
    // 5 in the tree. The lookup must follow the move without another indexIds call.
    tree.findById(6)->asOrganization()->addChild(able.parent->takeChild(able));
    EXPECT_EQ(tree.findById(5)->name, "Eilat");
}

TEST(OobUnit, StrengthIsCountedByTypeAndClass) {
    using enum StrengthCategory;
    // Neither type nor class decides alone: AntiTank counts as Guns when Motorized but as Vehicles
    // when Helicopter, and Recon as Men or Vehicles.
    const struct {
        UnitType type;
        UnitClass movement;
        StrengthCategory expected;
    } cases[] = {
        {UnitType::Infantry, UnitClass::HardHalftrack, Men},   {UnitType::Infantry, UnitClass::Naval, Ships},
        {UnitType::Battleship, UnitClass::Naval, Turrets},     {UnitType::AntiTank, UnitClass::Motorized, Guns},
        {UnitType::AntiTank, UnitClass::Helicopter, Vehicles}, {UnitType::AntiAircraft, UnitClass::Motorized, Vehicles},
        {UnitType::Recon, UnitClass::Motorized, Men},          {UnitType::Recon, UnitClass::ArmoredCar, Vehicles},
        {UnitType::Engineer, UnitClass::Tracked, Men},         {UnitType::ReconAircraft, UnitClass::Aircraft, Planes},
    };
    for (const auto& [type, movement, expected] : cases) {
        EXPECT_EQ(UnitSpec(type, movement, 1).entry.strengthCategory(), expected) << unitTypeToken(type);
    }
    // The ability changes the result: Tracked engineers without it count as Men in the table
    // above.
    EXPECT_EQ(engineers().movementClass(UnitClass::Tracked).with(Capability::BridgeEngineer).entry.strengthCategory(),
              Vehicles);
}

TEST(OobUnit, ValueAddsCombatValuesQualityAndAbilities) {
    // Armor: (2 + 1 + 1 + 20 + 20 + 1 + 10 + 20) / 6 + 4.
    EXPECT_EQ(armor().entry.unitValue(), 16);
    // The integer division cuts 75 / 6 to 12, which gives the 16 above; these two abilities add 12
    // more.
    EXPECT_EQ(armor().with(Capability::Amphibious | Capability::ThermalImaging).entry.unitValue(), 28);
    EXPECT_EQ(armor().movementClass(UnitClass::Helicopter).type(UnitType::Headquarters).entry.unitValue(), 36);
    EXPECT_EQ(armor().defense(80).movementClass(UnitClass::Naval).with(Capability::SingleUse).entry.unitValue(), 2);
    EXPECT_EQ(UnitSpec(UnitType::Infantry, UnitClass::Foot, 1).quality(Quality::X).entry.unitValue(), 1);
}

TEST(Nationality, TokensAndSidesCopeWithAnyValue) {
    applyStartupSettings();
    for (Nationality nation : allNationalities) EXPECT_EQ(nationalityIndex(nationalityToken(nation)), nation);
    EXPECT_EQ(nationalitySide(Nationality::Polish), 1);
    EXPECT_EQ(nationalitySide(Nationality::None), noSide);
    // Numbers that have no token of their own still get one, X, and 36 is given a side too.
    EXPECT_EQ(nationalitySide(Nationality{36}), 1);
    EXPECT_STREQ(nationalityToken(Nationality{36}), "X");
    EXPECT_STREQ(nationalityToken(Nationality{-2}), "X");
}

}  // namespace
}  // namespace dunmarch
