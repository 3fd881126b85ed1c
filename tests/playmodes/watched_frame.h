#pragma once

#include <gmock/gmock.h>

#include <QTest>
#include <map>
#include <sstream>

#include "game/main_frame.h"
#include "platform/profile.h"
#include "support/gui/modal_script.h"

namespace dunmarch {

/// What a test plays, and for how long.
struct Game {
    const char* scenario;
    OptionalRules rules;
    unsigned seed;
    std::size_t phases;
};

/// What two copies of a battle must agree on, by subject, so that a difference names itself.
using BattleFacts = std::map<std::string, std::string>;

template <class... Fields>
std::string fieldsText(const Fields&... fields) {
    std::ostringstream text;
    writeFields(text, fields...);
    return text.str();
}

inline BattleFacts factsOf(const GameState& battle) {
    BattleFacts facts;
    for (const HexCoord hex : battle.map.allHexes()) {
        const std::string place = joinText(hex.x, ' ', hex.y);
        for (const HexUnit& unit : battle.stackAt(hex)) facts["units at " + place] += fieldsText(unit) + "; ";
        facts["ground at " + place] =
            fieldsText(battle.hexFlags[hex], battle.damagedBridgeMasks[hex], battle.antiTankDitchMasks[hex],
                       battle.objectives[hex].nationality, battle.objectives[hex].value);
    }
    std::ostringstream losses;
    battle.writeLossTables(losses);
    facts["losses"] = losses.str();
    for (const HexUnit& unit : battle.eliminatedUnits) facts["eliminated"] += joinText(unit.unit->id, ' ');
    for (const HexUnit& unit : battle.airUnits) facts["aircraft"] += fieldsText(unit) + "; ";
    facts["time"] = joinText(battle.clock.turn, ' ', battle.clock.sideToMove, ' ', toInt(battle.clock.phase));
    facts["weather"] = joinText(toInt(battle.groundCondition), ' ', battle.visibility);
    facts["to come"] = joinText(battle.scheduledReinforcements.count(), ' ', battle.releaseEvents.count(), ' ',
                                battle.strategyDecisions.count());
    facts["margin"] = joinText(battle.victoryMargin());
    return facts;
}

/// A line for each subject on which they disagree.
inline std::string differences(BattleFacts played, BattleFacts replayed) {
    for (const auto& [subject, text] : replayed) played.try_emplace(subject);
    std::string lines;
    for (const auto& [subject, text] : played) {
        if (text != replayed[subject])
            lines += joinText(subject, ": ", text, " but replayed ", replayed[subject], '\n');
    }
    return lines;
}

/// The real main window, silent, which notes how the battle stands at the end of every phase.
class WatchedFrame : public MainFrame {
public:
    WatchedFrame() : MainFrame(StartOptions{}) {
        applyStartupSettings();
        writeProfileInt("Options", "intro", 0);
        createWindow();
        options.promptForScenario = options.autoSave = options.soundEffects = options.backgroundSound = false;
        resize(640, 480);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }

    void run(Command command) { EXPECT_TRUE(commands.run(command)); }

    /// Lets the replay run without its pauses, to its end or until so many phases have ended.
    void watchReplay(std::size_t phases = SIZE_MAX) {
        while (isReplaying() && phaseEnds.size() < phases) {
            setDrawingSuspended(true);
            // An empty message is skipped, and the next record follows at once.
            dispatchGameMessage("");
            QCoreApplication::processEvents();
        }
        setDrawingSuspended(false);
    }

    bool endPhase(bool record) override {
        phaseEnds.push_back(factsOf(gameState));
        if (phaseEnds.size() != lastPhase) return MainFrame::endPhase(record);
        recordPhaseEnd();
        return false;
    }

    std::vector<BattleFacts> phaseEnds;
    /// Play stops when so many phases have ended.
    std::size_t lastPhase = SIZE_MAX;
};

inline void expectSamePhases(const std::vector<BattleFacts>& played, const std::vector<BattleFacts>& replayed) {
    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        const std::string lines = differences(played[i], replayed[i]);
        ASSERT_TRUE(lines.empty()) << "After phase " << i + 1 << ":\n" << lines;
    }
}

}  // namespace dunmarch
