#pragma once

#include <functional>
#include <string_view>

#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_reader.h"

namespace dunmarch {

/// Applies one message, from a peer, a recording or a turn file, to the frame's battle, and shows it.
class MessageDecoder {
public:
    enum class Result {
        /// Also for a message that was skipped.
        Done,
        /// A replay pauses, so that the action can be seen.
        Shown,
        /// A replay cannot go on.
        Failed
    };

    MessageDecoder(MainFrameMode& owner, PlayerId from) : frame(owner), battle(owner.gameState), sender(from) {}

    Result apply(std::string_view message);

    /// Runs after each message that came to be applied, whatever became of it, with the battle as the message left it.
    /// Lets a test check the battle between the messages of one action.
    static inline std::function<void(std::string_view message, const GameState& battle)> afterEachMessage;

private:
    Result applyMessage(std::string_view message);
    bool isAcceptable(std::string_view message) const;

    // Those that return false stop a replay; the others skip a bad message.

    // Hexes (messages/battle_decoders.cpp)
    bool applyHexRecord(MessageReader& in, HexCoord hex, bool takeSpotting);
    bool applyHexUpdate(MessageReader& in) { return replaceHex(in, /*takeSpotting=*/false); }
    bool applyHexMarkedUpdate(MessageReader& in) { return replaceHex(in, /*takeSpotting=*/true); }
    bool replaceHex(MessageReader& in, bool takeSpotting);
    bool applyHexRespot(MessageReader& in);
    bool applyStackMove(MessageReader& in);
    void applyHexFlagChange(MessageReader& in);
    bool applyObjectiveHex(MessageReader& in);
    /// Scrolls to the hex, if the player wants to see the action there and may.
    bool follow(HexCoord hex);
    void redrawIfVisible(HexCoord hex);

    // Combat
    bool applyFireAction(MessageReader& in);
    bool applyAssaultHex(MessageReader& in);
    void applyMineAttackHex(MessageReader& in);
    void applyInterdictionHex(MessageReader& in);
    void applyAirMissionUnit(MessageReader& in);
    bool applyLossTablesUpdate(MessageReader& in);
    bool applyUnitListAppend(MessageReader& in);
    void applyReportText(std::string_view text);

    // Orders and events
    void applyAiOrderSet(MessageReader& in);
    void applyAiOrderDelete(MessageReader& in);
    void applyCorpsAttachments(MessageReader& in);
    bool applyArrivedGroupPlaced(MessageReader& in);
    bool applyReinforcementArrived(MessageReader& in);
    bool applyReleaseApplied(MessageReader& in);
    bool applyWithdrawalPending(MessageReader& in);
    bool applyUnitListRemove(MessageReader& in);
    void applyUnitRecordUpdate(MessageReader& in);
    void applySupplyVariationApplied(MessageReader& in);
    void applyStrategyDecisionTaken(MessageReader& in);
    void applyWeatherState(MessageReader& in);
    void applySideText(MessageReader& in);
    bool applyFullBattle(MessageReader& in);
    /// Marks the battle changed, unless a field was bad.
    bool finish(const MessageReader& in);

    // The session (messages/session_decoders.cpp)
    void applyChatText(std::string_view fields);
    void applyEncryptionKey(std::string_view key);
    void applyPlayerAnnounce(MessageReader& in);
    void applyPlayerAssignment(MessageReader& in);
    void applyOrgAssignments(MessageReader& in);
    void applyPlayerChangedSide(MessageReader& in);
    void applyPlayerReady(MessageReader& in);
    void applyCommanderChange(MessageReader& in);
    void applySwitchSides();
    void applyTimerSet(MessageReader& in);
    void applyTimerWarning() { frame.showLastMinute(); }
    bool isSenderOnLocalSide() const;

    MainFrameMode& frame;
    GameState& battle;
    PlayerId sender;
    /// The units that this message's hex records have taken off their hexes and put nowhere else yet.
    ScenarioLayer::UnitSet liftedOffTheMap;
};

}  // namespace dunmarch
