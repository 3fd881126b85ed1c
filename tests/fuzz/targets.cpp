// The readers of outside input. FUZZ_TARGET names the one to feed; see scripts/fuzz.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <unordered_set>

#include "ai/play/battle_driver.h"
#include "game/file/file_preview.h"
#include "model/base/data_file.h"
#include "obedit/component_library.h"
#include "platform/drawing/dib.h"
#include "platform/media/wave_file.h"
#include "platform/network/direct_play_transport.h"
#include "platform/network/frame.h"
#include "platform/pause.h"
#include "platform/profile.h"
#include "playmodes/email/turn_file.h"
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_encoder.h"
#include "playmodes/messages/message_reader.h"
#include "playmodes/messages/replay_file.h"
#include "playmodes/messages/senders.h"
#include "support/chance.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

/// Holds the data files of the small sample and of the first starter battle.
const ScratchFolder& folder() {
    static const ScratchFolder scratch;
    return scratch;
}

const std::string starter = "01_Orchard_Road";

bool start(GameState& battle, std::istream& scenario, OptionalRules rules = {}) {
    HeapString report;
    return battle.startScenario(scenario, {Control::Automatic, Control::Automatic}, {true, true}, report, rules);
}

bool startStarter(GameState& battle, OptionalRules rules = {}) {
    std::ifstream scenario = openDataFile(starter + ".scn");
    return start(battle, scenario, rules);
}

void playAndSave(GameState& battle) {
    BattleDriver driver(battle);
    for (int phase = 0; phase < 2; ++phase) {
        const auto progress = driver.playPhase();
        if (progress == BattleDriver::Progress::Stuck) std::abort();
        if (progress == BattleDriver::Progress::BattleOver) break;
    }
    std::ostringstream out;
    battle.writeState(out);
}

/// Plays the starter battle with one of its data files replaced.
void playWith(const char* extension, const std::string& bytes) {
    folder().write(starter + extension, bytes);
    if (GameState battle; startStarter(battle)) playAndSave(battle);
}

void feedMap(const std::string& bytes) {
    // A larger map is only slower.
    constexpr int maxPlayedHexes = 2000;
    std::istringstream in(bytes);
    if (HexMap map; map.read(in) && map.columns() * map.rows() <= maxPlayedHexes) playWith(".map", bytes);
}

/// The table sets the ground and the bounds of visibility at midnight, and the battle is then played under them.
void feedWeather(const std::string& bytes) {
    folder().write("Weather.dat", bytes);
    GameState battle;
    if (!startStarter(battle, Rule::ProgrammedWeather)) return;
    // Visibility drifts a step a turn.
    constexpr int days = 3;
    for (int day = 0; day < days; ++day) {
        TurnStartEvents events;
        battle.ScenarioLayer::turnStartReport(/*isMidnight=*/true, events);
        battle.clock.date.addHours(24);
    }
    playAndSave(battle);
}

/// The computer plays both sides with the parameters, which a battle reads as it is made.
void feedAiParameters(const std::string& bytes) {
    folder().write("main.ai", bytes);
    if (GameState battle; startStarter(battle)) playAndSave(battle);
}

/// As a saved battle, or else as a scenario.
void feedBattle(const std::string& bytes) {
    std::istringstream saved(bytes);
    std::istringstream scenario(bytes);
    if (GameState battle; battle.readState(saved, true) || start(battle, scenario)) playAndSave(battle);
}

void feedTurnFile(const std::string& bytes) {
    constexpr std::string_view key = "key";
    std::istringstream in(bytes);
    std::ostringstream out;
    if (const auto file = TurnFile::read(in, key)) file->write(out, key);
}

/// The first character of each record chooses the kind of field that is read from the rest.
void feedMessageFields(const std::string& bytes) {
    static GameState battle;
    [[maybe_unused]] static const bool started = startStarter(battle);

    std::istringstream in(bytes);
    while (const auto record = readReplayRecord(in)) {
        MessageReader fields(std::string_view(*record).substr(1), battle);
        switch (record->front()) {
            case 'h': fields.hex(); break;
            case 'd': fields.direction(); break;
            case 'g': fields.groundCondition(); break;
            case 'u': fields.unit(); break;
            case 'e': fields.entry(); break;
            case 'n': fields.name(); break;
            default: fields.side(), fields.optionalNumber(), fields.text();
        }
    }
}

/// The frame of a game, without the layers that give orders, in a window that nobody sees.
class ReceivingFrame : public MainFrameMode {
public:
    ReceivingFrame() {
        writeProfileInt("Options", "intro", 0);
        createWindow();
    }

private:
    bool onNewDocument() override { return true; }
};

/// Whether the player who joins a session plays on the host's side.
bool joinsHostSide = true;

/// Every modal box or dialog is cancelled at once: the art is missing here, for one. Only the player's name and side
/// are given when a session is entered.
ReceivingFrame& frame() {
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    // Its warnings would fill the log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static const QApplication application(argc, argv);
    replaceAnimationPause([](int /*milliseconds*/) {});
    static QTimer closer;
    [[maybe_unused]] static const bool closing = [] {
        closer.callOnTimeout([] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            if (dialog->objectName() != "PlayerDialog") return dialog->reject();
            dialog->findChild<QCheckBox*>("sameSide")->setChecked(joinsHostSide);
            dialog->accept();
        });
        closer.start(1);
        return true;
    }();
    static ReceivingFrame receiver;
    return receiver;
}

/// The battle of the scenario as a peer sends it whole.
std::string battleMessage(const std::string& scenarioFile) {
    GameState battle;
    std::ifstream scenario = openDataFile(scenarioFile);
    start(battle, scenario);
    for (HeapString* file : {&battle.mapFileName, &battle.oobFileName, &battle.parameterFileName})
        *file = std::filesystem::relative(file->c_str()).string();
    std::string message;
    MessageEncoder(battle, [&](std::string_view text, PlayerId) { message = text; }).sendFullBattle(0);
    return message;
}

/// Hex records replace whole stacks, so records that contradict each other can leave a unit in two places, or one
/// without strength, until the next whole battle. Such a battle would not load again.
bool hasMisplacedUnit(const GameState& battle) {
    std::unordered_set<const OobUnit*> placed;
    for (HexCoord hex : battle.occupiedHexes()) {
        for (const HexUnit& unit : battle.stackAt(hex))
            if (unit.strength < 1 || !placed.insert(unit.unit).second) return true;
    }
    return false;
}

/// Records as a recording or a turn file holds them, applied to the starter battle as they come from a peer. The
/// battle that they leave, if any, must save and load again.
void feedMessages(const std::string& bytes) {
    static const std::string battle = battleMessage(starter + ".scn");
    constexpr PlayerId peer = 2;
    ReceivingFrame& receiver = frame();
    receiver.dispatchGameMessage(battle, peer);

    std::istringstream in(bytes);
    while (const auto record = readReplayRecord(in)) receiver.dispatchGameMessage(*record, peer);
    // A battle that failed to arrive is reset, without its title and records, and is not saved.
    if (receiver.gameState.title.empty() || hasMisplacedUnit(receiver.gameState)) return;
    std::stringstream saved;
    receiver.gameState.writeState(saved);
    if (GameState copy; !copy.readState(saved, false)) std::abort();
}

/// Callers meet only a host of the same application as theirs.
constexpr std::string_view sessionGuid = "{6d1f4c52-8b0e-4a37-9c65-d2e7a41b30f9}";
constexpr PlayerId firstPlayer = 1;

/// Puts the frame into a session of its own: as its host for the seat "host", else as a caller on the host's side, or
/// on the other side for the seat "opponent". A caller's host is a bare transport, which answers nothing.
std::unique_ptr<DirectPlayTransport> enterSession(ReceivingFrame& receiver, std::string_view seat) {
    std::unique_ptr<DirectPlayTransport> host;
    if (seat == "host") {
        qputenv("DUNMARCH_LOBBY", "host 127.0.0.1:0 Ann");
    } else {
        host = std::make_unique<DirectPlayTransport>(Callback(), sessionGuid);
        const ConnectionRecord loopback{.name = "TCP/IP", .endpoint = Endpoint{"127.0.0.1", 0}};
        if (!host->create() || !host->hostSession("Dunmarch", "Ann", loopback)) std::abort();
        qputenv("DUNMARCH_LOBBY", joinText("join 127.0.0.1:", host->port(), " Bob").c_str());
    }
    joinsHostSide = seat != "opponent";
    receiver.startLobbyNetworkPlay();
    if (!receiver.isNetworkPlay()) std::abort();
    return host;
}

/// The first record names the seat (see `enterSession`). Each after it is a sender's id, a blank and a message, of
/// which only those that set the session up or end a phase are applied, after the small sample battle from the host.
/// The seeds are what the players of a network game received.
void feedSessionMessages(const std::string& bytes) {
    static const std::string battle = battleMessage("small.scn");
    ReceivingFrame& receiver = frame();
    std::istringstream in(bytes);
    const auto seat = readReplayRecord(in);
    if (!seat) return;
    const auto host = enterSession(receiver, *seat);
    receiver.dispatchGameMessage(battle, firstPlayer);

    while (const auto record = readReplayRecord(in)) {
        const char* const end = record->data() + record->size();
        PlayerId sender = 0;
        const auto [blank, error] = std::from_chars(record->data(), end, sender);
        if (error != std::errc{} || blank == end || *blank != ' ') continue;
        const std::string_view message(blank + 1, end);
        if (message.empty()) continue;
        const auto kind = static_cast<GameMessageKind>(message.front());
        if (isSessionMessage(kind) || kind == GameMessageKind::PhaseEnd) receiver.dispatchGameMessage(message, sender);
    }
    receiver.changed = false;
    receiver.leavePlayMode();
}

/// The saved battle of a network game, which then goes on.
void feedKeyedBattle(const std::string& bytes) {
    std::istringstream in(bytes);
    if (ReceivingFrame& receiver = frame(); receiver.readKeyedBattle(in)) playAndSave(receiver.gameState);
}

/// What the file dialog shows of a file before it is opened.
void feedPreviews(const std::string& bytes) {
    for (const auto preview : {previewScenario, previewBattle, previewTurnFile}) {
        std::istringstream in(bytes);
        preview(in);
    }
}

void feedFrames(const std::string& bytes) {
    constexpr std::size_t packetLength = 7;
    FrameParser parser;
    for (std::size_t start = 0; start < bytes.size(); start += packetLength) {
        parser.append(bytes.substr(start, packetLength));
        while (const auto frame = parser.next()) encodeFrame(*frame);
    }
}

void feedBitmap(const std::string& bytes) {
    std::istringstream in(bytes);
    Dib().read(in);
}

/// A bitmap that our own reader leaves to Qt's.
void feedBitmapFallback(const std::string& bytes) {
    folder().write("fuzz.bmp", bytes);
    loadBitmap("fuzz.bmp");
}

void feedWave(const std::string& bytes) {
    WaveFile wave;
    wave.open(std::make_unique<std::istringstream>(bytes));
    while (wave.readFrame()) {
    }
}

void feedComponents(const std::string& bytes) {
    constexpr Nationality nation = Nationality::Israeli;
    folder().write(componentFileName(nation).c_str(), bytes);
    std::ostringstream out;
    for (const ComponentDefinition& definition : loadComponentLibrary(nation).definitions) definition.write(out);
}

using Target = void (*)(const std::string& bytes);

const std::map<std::string_view, Target> targets{
    {"map", feedMap},
    {"oob", [](const std::string& bytes) { playWith(".oob", bytes); }},
    {"parameters", [](const std::string& bytes) { playWith(".pdt", bytes); }},
    {"battle", feedBattle},
    {"turn", feedTurnFile},
    {"fields", feedMessageFields},
    {"messages", feedMessages},
    {"keyed", feedKeyedBattle},
    {"preview", feedPreviews},
    {"frames", feedFrames},
    {"bmp", feedBitmap},
    {"bitmap", feedBitmapFallback},
    {"wave", feedWave},
    {"components", feedComponents},
    {"weather", feedWeather},
    {"ai", feedAiParameters},
    {"session", feedSessionMessages},
};

Target prepareTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    const auto found = targets.find(name != nullptr ? name : "");
    if (found == targets.end()) {
        std::cerr << "FUZZ_TARGET names no target\n";
        std::exit(EXIT_FAILURE);
    }

    // Settings of our own, no screen and no loudspeaker.
    qputenv("XDG_CONFIG_HOME", folder().path().c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PULSE_SERVER", "unix:" + QByteArray(folder().path().c_str()) + "/no-sound");
    applyStartupSettings();
    folder().copySampleBattle("small");
    for (const char* extension : {".scn", ".map", ".oob", ".pdt"})
        folder().write(starter + extension, fileText(DUNMARCH_SOURCE_DIR "/data/" + starter + extension));
    return found->second;
}

}  // namespace
}  // namespace dunmarch

/// What Qt and its font libraries keep until the program ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libfontconfig\nleak:libfreetype\nleak:"
           "libharfbuzz\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto target = dunmarch::prepareTarget();
    const dunmarch::FixedClock clock(1);
    dunmarch::reseedRandom(1);
    target(std::string(data, data + size));
    return 0;
}
