/*
 * Stores messages as text records that end in a bar, and reads them back one at a time.
 */
#include "playmodes/messages/replay_file.h"

#include "model/base/heap_string.h"
#include "model/base/text_stream.h"

namespace dunmarch {
namespace {

constexpr char endOfRecord = '|';

}  // namespace

void writeReplayRecord(std::ostream& out, std::string_view message) {
    HeapString text = message;
    text.replaceAll(endOfRecord, ' ');
    out << text << endOfRecord << '\n';
}

std::optional<std::string> readReplayRecord(std::istream& in) {
    std::string text;
    // Only a record without its closing bar reaches the end of the file here, so eof marks one
    // that was cut short.
    if (!std::getline(in, text, endOfRecord) || in.eof() || text.empty()) return std::nullopt;
    skipLine(in);
    return text;
}

}  // namespace dunmarch
