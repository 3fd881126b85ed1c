#pragma once

#include <QTimer>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/wait_cursor.h"
#include "playmodes/network/player_roster.h"
#include "playmodes/play_mode.h"
#include "shell/main_frame_settings.h"

namespace dunmarch {

class CommDialog;
class DirectPlayTransport;
class MessageDecoder;
class MessageEncoder;
class MultiDialog;
class ReportOKDialog;
struct TurnFile;

/// All that makes a battle more than a game at one computer: recording and replay, e-mail, hot-seat and network play.
///
/// The battle is replicated, not recomputed. A layer above asks `hasLocalControl`, carries the action out, and then
/// calls a `record...` hook, which sends the results to the other players, the e-mail log or the recording.
class MainFrameMode : public MainFrameSettings {
public:
    MainFrameMode();
    ~MainFrameMode() override;

    // --- The mode, and who may act (frame/main_frame_mode.cpp)

    bool isNetworkPlay() const { return isAnyOf(playMode, PlayMode::NetworkHost, PlayMode::NetworkCaller); }
    bool isPbemOrHotSeat() const { return isAnyOf(playMode, PlayMode::Email, PlayMode::HotSeat); }
    bool isSinglePlayerMode() const { return isAnyOf(playMode, PlayMode::Normal, PlayMode::Recording); }
    /// A battle that is loaded here must be passed on with `recordFullBattle`.
    bool isStateSource() const { return !isAnyOf(playMode, PlayMode::Normal, PlayMode::NetworkCaller); }
    /// Also while the replay is stopped with Esc.
    bool isReplaying() const { return replayStream.is_open(); }
    /// An e-mail or hot-seat log, or a recording, is open for the next record.
    bool isLogging() const { return logStream.is_open(); }
    bool isPbemEncrypted() const;
    bool isPbemNoSave() const;
    /// This computer plays the automatic defensive fire of the absent e-mail opponent.
    bool isPbemLocal() const;

    bool hasLocalControl() const override;
    /// The local player may act and, in network play, is his side's Commander: he ends and starts phases.
    bool hasCommandControl() const;
    bool isLocalCommander(Side side) const;
    // Without a network session these three are always true.
    bool commandsUnit(const OobEntry& entry) const;
    bool unitsUnderLocalCommand(HexCoord hex, Selection positions) const;
    bool hexHasCommandedUnit(HexCoord hex) const;

    /// The side that is not moving may see what happens in the hex.
    bool isActionVisible(HexCoord hex) const;
    bool shouldScrollToAction(HexCoord hex) const;

    /// Sets `changed`, but never at a network caller.
    void markChanged(bool isChanged = true);

    bool canClose() override;
    void forgetFormerBattle() override;
    bool onBattleLoaded() override;
    HeapString getStatusCaption() const override;
    /// Clears the ready flags of the side to move.
    bool endPhase(bool record) override;

    // --- Recorder hooks (frame/recorder_hooks.cpp). They do nothing in `PlayMode::Normal`. Positions count from 1.

    /// The whole battle.
    void recordFullBattle();

    void recordHex(HexCoord hex);
    /// With what each side has spotted there.
    void recordHexMarked(HexCoord hex);
    /// `recordHexMarked` for each.
    void recordHexList(const PairList& hexes);
    /// The hex and its neighbours.
    void recordHexArea(HexCoord hex);
    /// The receiver spots from the hex again.
    void recordUnitModeChange(HexCoord hex);
    void recordStackMove(HexCoord from, HexCoord to);
    /// Only an exit hex needs it; for any other nothing is sent.
    void recordObjective(HexCoord hex);
    void recordRailDamage(HexCoord hex);

    /// The loss tables and the newly eliminated units. `recordFire`, `recordAssault`, `recordMineAttack`,
    /// `recordInterdiction` and `recordGroupPlaced` include it; call it after the hex records of any other loss (an air
    /// strike, a blown bridge, fire that was recorded before it was resolved).
    void recordLosses();
    /// `position` is the firer's in its stack; `direction` is that of the last-fire display, or `None`.
    void recordFire(int position, HexCoord from, HexDirection direction, HexCoord target, bool atHelicopter);
    void recordAssault(HexCoord hex);
    void recordMineAttack(HexCoord hex);
    void recordInterdiction(HexCoord hex);
    /// `position` is the unit's in `airUnits`. A target of `noHex` tells of an interception by fighters, and
    /// {columns, rows} of one by missiles.
    void recordAirMission(HexCoord target, int position, const HexUnit& aircraft);
    /// The group at this position of the mover's `placementList` is used up.
    void recordGroupPlaced(int position);
    void recordReport(std::string_view text);
    void recordAiOrder(const OobEntry& organization, HexCoord target, ExistingOrder existing);
    void recordAiOrderDeleted(const OobEntry& organization);
    void recordCorpsAttachments(Side side);

    void recordPhaseEnd();
    // The start of a phase: `recordHexList`, then these in this order.
    void recordArrivals(const EventPositions& reinforcements);
    void recordReleases(const EventPositions& releases);
    void recordWithdrawalsPending(const EventPositions& withdrawals);
    void recordListRemovals(const EventPositions& eliminatedUnits);
    void recordUnitRecords(const EventPositions& airUnits);
    void recordSupplyChanges(const EventPositions& variations);
    void recordWeather();
    void sendPhaseReport(std::string_view report);
    /// Take both positions before `applyStrategy` destroys the decision. A `strategy` of 0 is none. `recordArrivals`
    /// follows.
    void recordStrategyDecision(int decision, int strategy);

    // --- Entering and leaving modes (frame/mode_commands.cpp, network/session_commands.cpp)

    void onHostNetworkGame();
    void onJoinNetworkGame();
    void startLobbyNetworkPlay();
    void startEmailPlay();
    void onHotSeat();
    /// Asks whether to save, unless it only stops a recording. False when the player wants to stay.
    bool leavePlayMode();
    /// For a caller that goes on to discard the battle: asks also when recording.
    bool leavePlayModeForAnother();

    // --- Replays (frame/replay.cpp)

    void startReplay(const HeapString& file);
    /// Drops a running replay without a word, before another battle or mode.
    void endReplay();
    /// Applies one message. `sender` matters only in network play.
    void dispatchGameMessage(std::string_view message, PlayerId sender = 0);

    // --- Turn files and keyed battles (email/email_play.cpp)

    /// For a new battle: no side keys, and an empty log.
    void startPbemGame();
    bool writePbemFile(std::ostream& out);
    /// Goes on with the game, and refreshes the frame itself: at once, or when the replay has ended.
    bool readPbemFile(std::istream& in);
    /// Asks the player to take the seat.
    void announceHotSeatPlayer(Side side);
    bool writeKeyedBattle(std::ostream& out);
    bool readKeyedBattle(std::istream& in);

    // --- Network players (network/players.cpp, network/turn_timer.cpp)

    void setLocalSide(Side side);
    /// Next, from a player who is not the Commander.
    void markPlayerReady();
    /// Gives the map's "Commanded Units" highlight its organizations.
    void showCommandedHexes();
    /// Shows who has control in the status bar, and starts the Commander's time afresh.
    void updateTurnTimer();

    PlayMode playMode = PlayMode::Normal;
    /// The side that is played at this computer.
    Side localSide = 0;
    bool scrollToEnemyAction = true;
    /// The battle is over, or the local part of an e-mail game: the status bar says " (Completed)".
    bool pbemControlEnded = false;
    /// The host opens its start-up battle only when a caller's key arrives.
    bool waitingForCaller = false;
    // The last turn file was scrambled; it also forbade saving.
    bool readPemX = false;
    bool readPemY = false;

protected:
    /// A caller has sent the battle key.
    virtual void onEncryptionKeyReceived() {}

    void onFileWritten() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class MessageDecoder;

    /// Of the battle that a turn file brought.
    enum class TurnStart { Resume, AfterReplay, WithoutReplay };
    static constexpr const char* logFileName = "pbemail.yyy";

    // frame/main_frame_mode.cpp, frame/recorder_hooks.cpp
    /// Actions have somewhere to go.
    bool isRecording() const { return playMode != PlayMode::Normal; }
    void sendGameMessage(std::string_view message, PlayerId to);
    void recordEach(const EventPositions& positions, void (MessageEncoder::*send)(int));
    /// Reads a battle that someone else wrote. `onBattleLoaded` must follow; a failure leaves an empty battle.
    bool readForeignBattle(std::istream& in, bool upgrade);
    /// Turns the fog of a battle as the other side saw it into that for the local side.
    void takeFogFromOtherSide(bool localSideWasFogged);

    // frame/mode_commands.cpp
    void bindModeCommands();
    void onEmailPlay();
    void startLoggedPlay(PlayMode mode);
    void onRecordBattle();
    void onResync();
    void onRestartReplay();
    void endPlayMode();
    void discardBattle();
    bool openLogStream(const std::string& file, std::ios::openmode mode = std::ios::trunc);
    void closeLogStream();

    // frame/replay.cpp
    void replayStep();
    void continueReplay(int delay);
    void failReplayRecord();
    void stopReplayOnEscape();
    void showReplayReport(std::string_view text);
    void suspendReplay();
    void closeReplay();
    void finishReplay();
    void playOnAfterReplay();

    // email/email_play.cpp
    bool checkSideKey();
    bool unpackTurnFile(const TurnFile& file);
    bool offerReplay();
    bool loadPbemBattle(TurnStart start);
    void beginReceivedTurn(HexCoord hex);
    void discardPbemBattle();

    // network/session_commands.cpp
    /// Null, after the error box, when the network cannot be used.
    std::unique_ptr<DirectPlayTransport> createTransport();
    /// Says nothing when the player cancelled a dialog of the set-up.
    void reportSetUpFailure(const DirectPlayTransport& session, std::string_view error,
                            std::string_view caption = "Direct Play Error");
    std::optional<ConnectionRecord> chooseConnection(const DirectPlayTransport& session);
    /// Leaves the running mode for the session that was made. False, and the session is closed, when the player
    /// keeps the battle after all.
    bool enterSession(std::unique_ptr<DirectPlayTransport> session, bool sameSide);
    void endNetworkPlay();
    void onNewEncryptionKey();
    void onCommunicationDialog();
    void onMultiPlayerDialog();
    void sendChat();

    // network/receiving.cpp
    void onReceiveMessages();
    void onSystemMessage(const TransportMessage& message);
    void onPlayerLeft(PlayerId id, std::string_view name);
    void onHostChanged(PlayerId host);
    void sendFullState(PlayerId to);
    void endPhaseAsTold();

    // network/players.cpp
    PlayerId localPlayerId() const;
    void resetRoster();
    void addPlayer(const HeapString& name, Side side, PlayerId id);
    void removePlayer(PlayerId id);
    void sendRosterTo(PlayerId id);
    void swapRosterSides();
    void resetAssignments();
    void setPlayerOrganizations(PlayerId id, Side side, std::vector<int> organizations);
    void makeCommander(int position, Side side);
    void setPlayerReady(PlayerId id);
    void onPlayerChangedSide(Side side, PlayerId id, std::string_view name);
    /// Brings the players dialog, the map's highlight and the turn timer into step with `players`.
    void onRosterChanged();
    void tellPlayer(std::string_view text);
    void onMultiDialogSelect();
    void assignOrganization();
    void unassignOrganization();
    void promoteCommander();
    void switchPlayerSide();

    // network/turn_timer.cpp
    void onSetTimer();
    void onTimerTick();
    void showLastMinute();

    std::unique_ptr<MessageEncoder> encoder;
    /// The log of an e-mail or hot-seat turn, or the recording.
    std::ofstream logStream;

    std::ifstream replayStream;
    QTimer replayTimer;
    std::optional<WaitCursor> replayHourglass;
    bool replayReportsShown = true;
    bool reportDelayPushed = false;

    PerSide<HeapString> sideKeys;
    /// Whose turn the last turn file brought.
    Side turnFileSide = 0;

    /// There is one exactly while a session is open.
    std::unique_ptr<DirectPlayTransport> transport;
    QTimer receiveTimer;
    /// The time at which a received phase end began, until it has been carried out.
    std::optional<GameClock> endingPhase;
    HeapString battleKey;
    bool sameSideAsHost = false;
    PlayerRoster players;

    /// 0 when the turn timer is off.
    int timerMinutes = 0;
    QTimer turnTimer;
    bool hadCommandControl = false;

    std::unique_ptr<CommDialog> commDialog;
    std::unique_ptr<MultiDialog> multiDialog;
    std::unique_ptr<ReportOKDialog> networkReport;
};

}  // namespace dunmarch
