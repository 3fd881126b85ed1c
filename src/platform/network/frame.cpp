/*
 * Turns frames into bytes and a stream of bytes back into frames. `encodeFrame` and `decode` must
 * treat the fields in the same order, since nothing in the bytes names them. The parser keeps what
 * is incomplete between calls: its user appends whatever arrives and then calls `next` until it
 * returns nothing.
 */
#include "platform/network/frame.h"

#include <QtEndian>
#include <sstream>
#include <utility>

#include "platform/little_endian.h"

namespace dunmarch {
namespace {

using Length = std::uint32_t;

void writeText(std::ostream& out, std::string_view text) {
    writeLittleEndian(out, static_cast<Length>(text.size()));
    out << text;
}

std::string readText(std::istream& in) {
    const auto length = readLittleEndian<Length>(in);
    // Checked before the string is allocated, so a false length cannot claim gigabytes. The failed
    // stream makes the later reads fail too, and `decode` needs to test it only once.
    if (length > bytesLeft(in)) in.setstate(std::ios::failbit);
    std::string text(in ? length : 0, '\0');
    in.read(text.data(), std::ssize(text));
    return text;
}

std::optional<Frame> decode(std::string content) {
    std::istringstream in(std::move(content));
    Frame frame;
    frame.kind = FrameKind{readLittleEndian<std::uint8_t>(in)};
    frame.player = static_cast<PlayerId>(readLittleEndian<std::uint32_t>(in));
    frame.hostMigrates = readLittleEndian<std::uint8_t>(in) != 0;
    frame.standby.port = readLittleEndian<std::uint16_t>(in);
    frame.standby.address = readText(in);
    frame.ticket = readText(in);
    frame.text = readText(in);

    const bool known = frame.kind >= FrameKind::Hello && frame.kind <= FrameKind::Ping && frame.player >= 0;
    if (!in || bytesLeft(in) != 0 || !known) return std::nullopt;
    return frame;
}

}  // namespace

std::string encodeFrame(const Frame& frame) {
    std::ostringstream content;
    writeLittleEndian(content, static_cast<std::uint8_t>(frame.kind));
    writeLittleEndian(content, static_cast<std::uint32_t>(frame.player));
    writeLittleEndian<std::uint8_t>(content, frame.hostMigrates);
    writeLittleEndian(content, frame.standby.port);
    writeText(content, frame.standby.address);
    writeText(content, frame.ticket);
    writeText(content, frame.text);

    std::ostringstream whole;
    // Puts the length in front. A ping has 20 bytes of content, 12 of them the lengths of three
    // empty texts, and so takes 24.
    writeText(whole, content.view());
    return std::move(whole).str();
}

void FrameParser::append(std::string_view bytes) {
    if (isBroken) return;
    // Frames already taken are removed here and not in `next`, which can then take several without
    // moving the rest each time.
    buffer.erase(0, std::exchange(consumed, 0));
    buffer += bytes;
}

std::optional<Frame> FrameParser::next() {
    const std::string_view waiting = std::string_view(buffer).substr(consumed);
    if (isBroken || waiting.size() < sizeof(Length)) return std::nullopt;

    const auto length = qFromLittleEndian<Length>(waiting.data());
    // Judged as soon as the four length bytes are in, so an oversized frame is refused before its
    // content piles up in the buffer.
    isBroken = length > lengthLimit;
    if (isBroken || waiting.size() - sizeof(Length) < length) return std::nullopt;

    consumed += sizeof(Length) + length;
    auto frame = decode(std::string(waiting.substr(sizeof(Length), length)));
    isBroken = !frame;
    return frame;
}

}  // namespace dunmarch
