/*
 * Tests wave reading, mixing, voices that complete without a sound device, and the dialogs that
 * show pictures and clips. Wave files are assembled in memory from a struct of defaults, which
 * lets a case bend one part of the format at a time. The later tests share a fixture that writes
 * such files to a scratch folder and plays them through one sound window. Completions arrive while
 * events are processed, so those tests wait for them instead of reading results right after play.
 */
#include <gmock/gmock.h>

#include <QTest>
#include <fstream>
#include <sstream>

#include "platform/little_endian.h"
#include "platform/media/media_dialogs.h"
#include "platform/media/sound_mixer.h"
#include "support/gui/modal_script.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;
using Frames = std::vector<StereoFrame>;

struct Wave {
    std::uint32_t tag = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = SoundMixer::framesPerSecond;
    std::uint32_t bits = 8;
    std::string samples = "\x81\x7E";
    // Added to the length the data chunk declares, but not to the bytes written, so the file ends
    // before its stated size.
    std::uint32_t missingBytes = 0;
    /// What the format chunk holds after its common part.
    std::string formatTail;

    std::string bytes() const {
        std::ostringstream out;
        // The extra chunk has an odd length of 1 and thus a padding byte. A reader that skips one
        // byte instead of two would miss the format chunk after it.
        out << "RIFF....WAVE" << std::string("LIST\1\0\0\0x\0", 10) << "fmt ";
        const auto formatSize = static_cast<std::uint32_t>(16 + formatTail.size());
        // Pairs of 16-bit fields are packed into one number, the first in the low half. Byte rate
        // and block size are written as 0, so reading cannot depend on them.
        for (std::uint32_t field : {formatSize, tag | channels << 16, rate, 0U, bits << 16}) {
            writeLittleEndian(out, field);
        }
        writeLittleEndian<std::uint32_t>(out << formatTail << "data", samples.size() + missingBytes);
        return out.str() + samples;
    }
    WaveFile open() const {
        WaveFile file;
        EXPECT_EQ(file.open(std::make_unique<std::istringstream>(bytes())), WaveResult::Success);
        return file;
    }
};

WaveResult openingOf(const std::string& bytes) {
    return WaveFile().open(std::make_unique<std::istringstream>(bytes));
}

TEST(WaveFile, ReadsPcmOfEveryWidthAndSaysWhereTheDataEndEarly) {
    // Eight-bit samples are unsigned around 128: 0x81 gives 1 * 256 and 0x7E gives -2 * 256. Mono
    // fills both sides. For 24 bits the lowest byte is dropped, which leaves 0x0102 = 258. Half a
    // frame at the end is ignored, and it is an early end only if the declared size promised more.
    const std::tuple<Wave, Frames, WaveResult> playable[] = {
        {{}, {{256, 256}, {-512, -512}}, WaveResult::Success},
        {{.channels = 2, .bits = 16, .samples = "\x01\x01\xFF\xFF"}, {{257, -1}}, WaveResult::Success},
        {{.bits = 24, .samples = "\x7F\x02\x01"}, {{258, 258}}, WaveResult::Success},
        {{.bits = 16, .samples = "\x01\x01\x01", .missingBytes = 999}, {{257, 257}}, WaveResult::DataEndedEarly},
        {{.bits = 16, .samples = "\x01\x01\x01"}, {{257, 257}}, WaveResult::Success},
    };
    for (const auto& [wave, expected, result] : playable) {
        WaveFile file = wave.open();
        Frames frames;
        while (const auto frame = file.readFrame()) frames.push_back(*frame);
        EXPECT_EQ(frames, expected);
        EXPECT_EQ(file.readFailure(), result);
    }

    std::array<char, 8> buffer{};
    // Four bytes are declared and three exist. The first read is served in full, the second meets
    // the end early, and later ones give nothing.
    WaveFile cut = Wave{.samples = "\x81\x7E\x80", .missingBytes = 1}.open();
    EXPECT_EQ(cut.read({buffer.data(), 2}).bytes, 2);
    EXPECT_EQ(cut.read(buffer).result, WaveResult::DataEndedEarly);
    EXPECT_EQ(cut.read(buffer).bytes, 0);
}

TEST(WaveFile, KeepsAnyFormatButPlaysOnlyPcmAndRefusesWhatIsNoWaveFile) {
    // The tail is a 16-bit count, 2, followed by that many extra bytes. The data can still be read
    // raw, though not as frames.
    WaveFile other = Wave{.tag = 2, .formatTail = std::string("\2\0\xAB\xCD", 4)}.open();
    EXPECT_EQ(other.format().tag, 2);
    EXPECT_EQ(other.format().extra, "\xAB\xCD");
    EXPECT_FALSE(other.readFrame());
    std::array<char, 8> buffer{};
    EXPECT_EQ(other.read(buffer).bytes, 2);
    EXPECT_EQ(std::string(buffer.data(), 2), "\x81\x7E");

    for (const Wave& wave : {Wave{.tag = 2, .formatTail = std::string(2, '\0')},
                             {.channels = 0},
                             {.rate = 0},
                             {.rate = 0xFFFFFFFF},
                             {.bits = 0}}) {
        EXPECT_FALSE(wave.open().format().isPlayable());
    }
    EXPECT_TRUE(Wave{.formatTail = std::string(2, '\0')}.open().format().isPlayable());

    const std::pair<std::string, WaveResult> refused[] = {
        // Without the count of its extra bytes, it reads one from the next chunk.
        {Wave{.tag = 2}.bytes(), WaveResult::NotWave},
        {Wave().bytes().substr(0, 40), WaveResult::CannotReadFormat},
        {Wave().bytes().substr(0, 48), WaveResult::NoDataChunk},
        {"RIFF....AVI LIST", WaveResult::NotWave},
    };
    for (const auto& [bytes, result] : refused) EXPECT_EQ(openingOf(bytes), result);
    EXPECT_EQ(WaveFile().open(std::make_unique<std::ifstream>("missing.wav")), WaveResult::CannotOpen);
}

TEST(SoundMixer, ResamplesAddsAndClipsAndEndsAVoiceOnlyOnceItWasHeard) {
    SoundMixer mixer;
    mixer.add(1, Wave{.rate = SoundMixer::framesPerSecond / 2, .samples = "\x82\x84"}.open());
    mixer.add(2, Wave{.samples = "\xFF\x81"}.open());
    // Voice 1 has half the mixer's rate, so a value halfway between its samples is inserted: 512,
    // 768, 1024, 1024. Voice 2 adds 32512 and 256. The first sum, 33024, is clipped to 32767, and
    // the second is 768 + 256 = 1024.
    EXPECT_EQ(mixer.mix(5), Frames({{32767, 32767}, {1024, 1024}, {1024, 1024}, {1024, 1024}, {0, 0}}));
    // The argument is the number of mixed frames not heard yet. Of five, 4 leaves one heard, 3
    // leaves two, enough for voice 2, and 1 leaves four, enough for voice 1.
    EXPECT_THAT(mixer.takeFinished(4), ElementsAre());
    EXPECT_THAT(mixer.takeFinished(3), ElementsAre(FinishedVoice{2}));
    EXPECT_THAT(mixer.takeFinished(1), ElementsAre(FinishedVoice{1}));
}

struct Media : testing::Test {
    Media() {
        folder.write("short.wav", Wave().bytes());
        // Ten minutes of silence, so this voice cannot end by itself while a test is running.
        folder.write("long.wav", Wave{.rate = 1000, .samples = std::string(600'000, '\x80')}.bytes());
        folder.write("damaged.bmp", "BM");
    }

    ScratchFolder folder;
    SoundWindow sounds;
};

TEST_F(Media, VoicesCompleteWithoutADeviceUnlessTheyAreStopped) {
    std::string completed;
    const int stopped = sounds.play("short.wav", [&] { completed += "stopped"; });
    const int playing = sounds.play("long.wav", [&] { completed += "long"; });
    const int ended = sounds.play("short.wav", [&] { completed += "short"; });
    EXPECT_EQ(sounds.play("damaged.bmp"), 0);
    EXPECT_EQ(sounds.play("missing.wav"), 0);
    EXPECT_TRUE(sounds.stop(stopped));

    ASSERT_TRUE(waitUntil([&] { return !completed.empty(); }));
    // The stopped voice must not run its completion, and the long one is still playing.
    EXPECT_EQ(completed, "short");
    EXPECT_FALSE(sounds.stop(ended));
    EXPECT_TRUE(sounds.stop(playing));
}

TEST_F(Media, AFileThatEndsEarlyEndsItsVoiceWithABoxBeforeItsCompletion) {
    folder.write("cut.wav", Wave{.missingBytes = 999}.bytes());
    folder.write("other.wav", Wave{.tag = 2, .formatTail = std::string(2, '\0')}.bytes());
    ModalScript script;
    script.answerBox();
    // Stays empty until the completion runs, which tells "not yet called" apart from "called
    // before the box".
    std::optional<std::vector<std::string>> boxesBeforeCompletion;
    EXPECT_EQ(sounds.play("other.wav"), 0);
    EXPECT_NE(sounds.play("cut.wav", [&] { boxesBeforeCompletion = script.texts(); }), 0);
    ASSERT_TRUE(waitUntil([&] { return boxesBeforeCompletion.has_value(); }));
    EXPECT_THAT(*boxesBeforeCompletion, ElementsAre("Error reading from wave file"));
}

TEST_F(Media, APictureStaysUntilItsSoundOrDelayEndsOrAKeyIsPressed) {
    ModalScript script;
    EXPECT_FALSE(PictureDialog(nullptr, "", "missing.bmp", sounds, 0).runModal());

    script.watch("PictureDialog", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_TRUE(PictureDialog(nullptr, "long.wav", "damaged.bmp", sounds, 1).runModal());
    // Takes 1 to be the number of the first voice played in this window. Closing the picture by
    // key must have stopped its sound already.
    EXPECT_FALSE(sounds.stop(1));

    // Its sound cannot start, and this type does not treat the last argument as a delay that
    // closes it, so it stays open. The timed dialog, whose sound is missing as well, closes after
    // its delay.
    SoundPictureDialog waiting(nullptr, "missing.wav", "damaged.bmp", sounds, 1);
    SoundPictureDialog sounding(nullptr, "short.wav", "damaged.bmp", sounds, 0);
    PictureDialog timed(nullptr, "missing.wav", "damaged.bmp", sounds, 20);
    for (auto* dialog : std::initializer_list<SoundPictureDialog*>{&waiting, &sounding, &timed}) dialog->showModeless();
    EXPECT_TRUE(waitUntil([&] { return sounding.isHidden() && timed.isHidden(); }));
    EXPECT_TRUE(waiting.isVisible());
}

TEST_F(Media, AClipThatCannotBePlayedEndsByItself) {
    folder.write("damaged.avi", "RIFF....AVI nothing");
    // No answer is scripted, so a dialog that failed to end by itself would block the test here.
    VideoDialog(nullptr, "missing.avi").runModal();
    VideoDialog damaged(nullptr, "damaged.avi");
    damaged.runModal();
    EXPECT_TRUE(damaged.isHidden());
}

}  // namespace
}  // namespace dunmarch
