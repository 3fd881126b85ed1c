/*
 * Renders animated scenes frame by frame and packs them as JPEG images into silent AVI files.
 * writeClip samples a film at evenly spaced progress values, collects the encoded frames with
 * their index, and then builds the headers, which need the frame count and the largest frame size.
 */
#include <QBuffer>
#include <stdexcept>

#include "common/sheet.h"
#include "media/media.h"
#include "media/picture/landscape.h"
#include "media/picture/scenes.h"
#include "media/riff.h"

namespace dunmarch::art {
namespace {

constexpr int framesPerSecond = 20;
constexpr int jpegQuality = 85;
constexpr int width = sceneSize.width();
constexpr int height = sceneSize.height();

using Film = void (*)(QPainter&, double progress);

// A new sheet is made for each frame, so a film must draw its whole picture from `progress` and
// cannot build on the frame before.
QByteArray jpegFrame(Film film, double progress) {
    Sheet sheet(width, height);
    sheet.paint([&](QPainter& painter) { film(painter, progress); });
    QBuffer buffer;
    if (!sheet.image().save(&buffer, "JPEG", jpegQuality)) throw std::runtime_error("cannot encode a JPEG frame");
    return buffer.data();
}

/// The "hdrl" list of an AVI file with one Motion-JPEG stream and no sound.
QByteArray aviHeaders(qsizetype frameCount, qsizetype largestFrame) {
    constexpr auto words = riff::fields<quint16>;
    constexpr auto longs = riff::fields<quint32>;
    constexpr int hasIndex = 0x10, streamCount = 1, defaultQuality = -1;
    constexpr int bitmapHeaderSize = 40, planes = 1, bitsPerPixel = 24;

    // At 20 frames per second the first field is 50000 microseconds per frame; the second is an
    // upper bound on the bytes per second.
    const QByteArray main = longs({1'000'000 / framesPerSecond, largestFrame * framesPerSecond, 0, hasIndex, frameCount,
                                   0, streamCount, largestFrame, width, height, 0, 0, 0, 0});
    // The rate is stored as a fraction, framesPerSecond over the 1 before it.
    const QByteArray stream = "vidsMJPG" +
                              longs({0, 0, 0, 1, framesPerSecond, 0, frameCount, largestFrame, defaultQuality, 0}) +
                              words({0, 0, width, height});
    const QByteArray format = longs({bitmapHeaderSize, width, height}) + words({planes, bitsPerPixel}) + "MJPG" +
                              longs({width * height * bitsPerPixel / 8, 0, 0, 0, 0});
    return riff::list("hdrl", riff::chunk("avih", main) +
                                  riff::list("strl", riff::chunk("strh", stream) + riff::chunk("strf", format)));
}

void writeClip(const QString& path, int seconds, Film film) {
    constexpr int keyFrame = 0x10;
    constexpr int listTypeSize = 4;  // The index counts its offsets from the type of the "movi" list.
    const int frameCount = seconds * framesPerSecond;
    QByteArray frames;
    QByteArray index;
    qsizetype largestFrame = 0;
    for (int number = 0; number < frameCount; ++number) {
        // Dividing by frameCount - 1 makes the last frame reach exactly 1: a 3-second clip has 60
        // frames, from 0/59 to 59/59. The clip needs at least two frames.
        const QByteArray frame = jpegFrame(film, number / (frameCount - 1.0));
        // The entry must be added before the chunk, while frames.size() is still the offset where
        // this frame will start; the first one gets 4.
        index += "00dc" + riff::fields<quint32>({keyFrame, listTypeSize + frames.size(), frame.size()});
        frames += riff::chunk("00dc", frame);
        largestFrame = std::max(largestFrame, frame.size());
    }
    writeFile(path, riff::file("AVI ", aviHeaders(frameCount, largestFrame) + riff::list("movi", frames) +
                                           riff::chunk("idx1", index)));
}

}  // namespace

void writeClips() {
    writeClip("Media/intro.avi", 3, drawDaybreak);
    writeClip("Media/nuclear.avi", 5, drawNuclearEnd);
}

}  // namespace dunmarch::art
