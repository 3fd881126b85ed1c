/*
 * Turns a TurnFile into lines of text and back. The header line tells the kind, and a scrambled
 * kind is followed by the two side keys. Then come a line with the hand-over flag and the side,
 * the battle, a middle marker, the log and a trailer. Header and markers stay unscrambled, while
 * the other lines share one scrambler whose key runs on, so read() must take them in the order in
 * which write() puts them out.
 */
#include "playmodes/email/turn_file.h"

#include <algorithm>
#include <sstream>

#include "model/base/text_stream.h"
#include "playmodes/email/text_scrambler.h"

namespace dunmarch {
namespace {

/// By `TurnFile::Kind`.
constexpr std::array<std::string_view, 3> headers{"----- PEM Header -----", "----- PEMX Header -----",
                                                  "----- PEMY Header -----"};
constexpr std::string_view middle = "----- PEM Middle -----";
constexpr std::string_view trailer = "----- PEM Trailer -----";

/// Of any length, and without its LF or CR LF.
bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    while (line.ends_with('\r')) line.pop_back();
    return true;
}

std::optional<TurnFile::Kind> skipToHeader(std::istream& in) {
    for (std::string line; readLine(in, line);) {
        const auto found = std::ranges::find(headers, line);
        // The place in the table is the kind, so the headers must keep the order of the enum.
        if (found != headers.end()) return static_cast<TurnFile::Kind>(found - headers.begin());
    }
    return std::nullopt;
}

struct Section {
    std::string text;
    std::uint32_t characterSum = 0;
};

std::optional<Section> readSection(std::istream& in, std::string_view endMarker, TextScrambler& scrambler) {
    Section section;
    for (std::string line; readLine(in, line);) {
        // Compared as stored, before unscrambling, so that a marker uses up no key values.
        if (line == endMarker) return section;
        // Summed before unscrambling and without line ends: a stored line "AB" adds 65 + 66 = 131.
        // The unsigned sum wraps round when it overflows.
        for (char character : line) section.characterSum += static_cast<signed char>(character);
        section.text += scrambler.unscramble(line) + '\n';
    }
    // The end marker never came, so the file was cut short.
    return std::nullopt;
}

void writeLines(std::ostream& out, const std::string& text, TextScrambler& scrambler) {
    std::istringstream in(text);
    // A last line without a line end gets one, and CR LF becomes LF.
    for (std::string line; readLine(in, line);) out << scrambler.scramble(line) << '\n';
}

}  // namespace

std::optional<TurnFile> TurnFile::read(std::istream& in, std::string_view scramblerKey) {
    const auto kind = skipToHeader(in);
    if (!kind) return std::nullopt;

    TurnFile file;
    file.kind = *kind;
    TextScrambler scrambler;
    const auto nextLine = [&] {
        std::string line;
        readLine(in, line);
        // At the end of the input this gives an empty line, which the check of the flag and side
        // then rejects.
        return scrambler.unscramble(line);
    };
    // A plain file leaves the scrambler without a key, so its lines pass unchanged.
    if (kind != Kind::Plain) {
        scrambler.setKey(scramblerKey);
        for (HeapString& key : file.sideKeys) key = nextLine();
    }
    std::istringstream firstLine(nextLine());
    if (!readFields(firstLine, file.handsOver, file.side) || !isSide(file.side)) return std::nullopt;

    auto battle = readSection(in, middle, scrambler);
    auto log = readSection(in, trailer, scrambler);
    if (!battle || !log) return std::nullopt;
    file.battle = std::move(battle->text);
    file.seed = battle->characterSum;
    file.log = std::move(log->text);
    return file;
}

void TurnFile::write(std::ostream& out, std::string_view scramblerKey) const {
    out << headers[toInt(kind)] << '\n';
    TextScrambler scrambler;
    if (kind != Kind::Plain) {
        scrambler.setKey(scramblerKey);
        for (const HeapString& key : sideKeys) out << scrambler.scramble(key) << '\n';
    }
    // Side 1 taking over is written as "1 1", and a save in side 0's own turn as "0 0".
    out << scrambler.scramble(joinText(handsOver ? 1 : 0, ' ', side)) << '\n';
    writeLines(out, battle, scrambler);
    out << middle << '\n';
    writeLines(out, log, scrambler);
    out << trailer << '\n';
}

}  // namespace dunmarch
