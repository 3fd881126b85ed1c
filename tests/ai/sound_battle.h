#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

#include "ai/play/battle_driver.h"

// What must hold after every phase of every battle.

namespace dunmarch {

constexpr OptionalRules everyRule = OptionalRules::fromBits((1U << optionalRuleCount) - 1);

inline std::string savedText(const GameState& battle) {
    std::ostringstream out;
    battle.writeState(out);
    return out.str();
}

inline void expectSoundStacks(const GameState& battle) {
    std::unordered_set<const OobUnit*> met;
    for (HexCoord hex : battle.map.allHexes()) {
        for (const HexUnit& unit : battle.stackAt(hex)) {
            SCOPED_TRACE(unit.unit->name + hexAtText(hex));
            EXPECT_EQ(unit.side(), battle.occupyingSide(hex));
            EXPECT_GE(unit.strength, 1);
            EXPECT_LE(unit.strength, unit.fullStrength());
            EXPECT_TRUE(met.insert(unit.unit).second) << "is in two places";
            for (const OobUnit* part : unit.attached) EXPECT_TRUE(met.insert(part).second) << "is in two places";
        }
    }
}

inline void expectTextReadsBack(const GameState& battle) {
    const std::string text = savedText(battle);
    std::istringstream in(text);
    GameState copy;
    ASSERT_TRUE(copy.readState(in, true));
    // The one thing that loading drops: mines that artillery has thrown into a fortified hex.
    for (HexCoord hex : battle.map.allHexes())
        if (battle.testHexFlag(hex, anyFortification)) copy.setHexFlag(hex, battle.hexFlags[hex] & anyMines);
    EXPECT_EQ(savedText(copy), text);
}

/// The computer plays both sides, to the end or to the first phase that leaves something wrong.
inline void expectSoundToTheEnd(GameState& battle) {
    using Progress = BattleDriver::Progress;
    BattleDriver driver(battle);
    for (Progress progress = Progress::GoesOn; progress == Progress::GoesOn && !testing::Test::HasFailure();) {
        SCOPED_TRACE(battle.statusCaption());
        progress = driver.playPhase();
        ASSERT_NE(progress, Progress::Stuck);
        expectSoundStacks(battle);
        expectTextReadsBack(battle);
    }
}

}  // namespace dunmarch
