/*
 * Checks which players may send which messages, and which player a unit obeys. Both tests share a
 * roster with one player on side 0 and two on side 1, and a small battle whose two units differ in
 * the level of organization they belong to. The second test changes the roster step by step, so
 * its expectations depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "playmodes/messages/senders.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

class SessionRolesTest : public testing::Test {
protected:
    // The numbers run from 1 to 4. Stranger is never added to the roster, and so stands for a
    // caller who has not been let in.
    enum : PlayerId { Host = 1, Opponent, TeamMate, Stranger };

    SessionRolesTest() {
        players.add("Host", 0, Host, battle.orderOfBattle);
        players.add("Opponent", 1, Opponent, battle.orderOfBattle);
        players.add("Team-mate", 1, TeamMate, battle.orderOfBattle);
    }

    TestBattle<ParameterLayer> battle = BattleBuilder{}
                                            .organization("Corps", Echelon::Corps, 1)
                                            .organization("Brigade", Echelon::Brigade, 1, "Corps")
                                            .unit({1, 1}, infantry().side(1).in("Brigade"))
                                            .unit({2, 2}, infantry().side(1).in("Corps"))
                                            .build();
    PlayerRoster players;
};

TEST_F(SessionRolesTest, EachKindOfMessageHasItsRightfulSenders) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<PlayerId>>> cases = {
        {{"A5", "d0 4 X", "q", "u0 2 X", "y2 1", "t0 1 0", "t7 1 0"}, {Host}},
        {{"t1 3 0"}, {Host, Opponent}},
        {{"p", "z", "D0 1 0", "F1", "J1", "L1", "M1", "n1 X", "w1"}, {Opponent}},
        {{"s0", "g1 1", "x1 1", "v", "i1", "N1"}, {Host, Opponent, TeamMate}},
        {{"c00Hello", "kKey"}, {Host, Opponent, TeamMate, Stranger}},
        {{"e4 1 X"}, {Stranger}},
        {{"j3"}, {TeamMate}},
        {{"e3 0 Again", "j", ""}, {}},
    };
    for (const auto& [messages, expected] : cases) {
        for (const std::string& message : messages) {
            std::vector<PlayerId> allowed;
            for (PlayerId sender : {Host, Opponent, TeamMate, Stranger}) {
                // Senders are tried in the order of the enum, and the expected lists must keep
                // that order because vectors compare by position.
                if (maySend(sender, message, {players, Host, 1})) allowed.push_back(sender);
            }
            EXPECT_EQ(allowed, expected) << message;
        }
    }
}

TEST_F(SessionRolesTest, AUnitObeysTheHolderOfItsSmallestOrganizationWhoeverIsCommander) {
    const OobUnit& inBrigade = *battle.unitAt({1, 1}).unit;
    const OobUnit& inCorps = *battle.unitAt({2, 2}).unit;
    players.find(TeamMate)->organizations = {battle.oobEntry("Brigade").id};
    // Places in the roster count from 0: with three players, 3 is past the end and 2 is the
    // team-mate. Promotion leaves the corps with Opponent.
    EXPECT_FALSE(players.promote(3, 1));
    EXPECT_TRUE(players.promote(2, 1));
    EXPECT_TRUE(players.isCommander(TeamMate, 1));
    EXPECT_EQ(players.commandingPlayer(inBrigade), TeamMate);
    EXPECT_EQ(players.commandingPlayer(inCorps), Opponent);

    // Removing a player leaves his units with nobody until the assignments are made anew.
    players.remove(Opponent);
    EXPECT_EQ(players.commandingPlayer(inCorps), std::nullopt);
    players.resetAssignments(1, battle.orderOfBattle);
    EXPECT_EQ(players.commandingPlayer(inCorps), TeamMate);
}

}  // namespace
}  // namespace dunmarch
