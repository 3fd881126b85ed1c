#include <gmock/gmock.h>

#include <QTest>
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
    std::uint32_t missingBytes = 0;

    std::string bytes() const {
        std::ostringstream out;
        out << "RIFF....WAVE" << std::string("LIST\1\0\0\0x\0", 10) << "fmt ";
        for (std::uint32_t field : {16U, tag | channels << 16, rate, 0U, bits << 16}) writeLittleEndian(out, field);
        writeLittleEndian<std::uint32_t>(out << "data", samples.size() + missingBytes);
        return out.str() + samples;
    }
    std::optional<WaveFile> open() const { return WaveFile::open(std::make_unique<std::istringstream>(bytes())); }
};

TEST(WaveFile, ReadsPcmOfEveryWidthAndRefusesImpossibleFormats) {
    const std::pair<Wave, Frames> playable[] = {
        {{}, {{256, 256}, {-512, -512}}},
        {{.channels = 2, .bits = 16, .samples = "\x01\x01\xFF\xFF"}, {{257, -1}}},
        {{.bits = 24, .samples = "\x7F\x02\x01"}, {{258, 258}}},
        {{.bits = 16, .samples = "\x01\x01\x01", .missingBytes = 999}, {{257, 257}}},
    };
    for (const auto& [wave, expected] : playable) {
        WaveFile file = wave.open().value();
        Frames frames;
        while (const auto frame = file.read()) frames.push_back(*frame);
        EXPECT_EQ(frames, expected);
    }
    for (const Wave& wave : {Wave{.tag = 2}, {.channels = 0}, {.rate = 0}, {.rate = 0xFFFFFFFF}, {.bits = 0}}) {
        EXPECT_FALSE(wave.open());
    }
    EXPECT_FALSE(WaveFile::open(std::make_unique<std::istringstream>(Wave().bytes().substr(0, 48))));
}

TEST(SoundMixer, ResamplesAddsAndClipsAndEndsAVoiceOnlyOnceItWasHeard) {
    SoundMixer mixer;
    mixer.add(1, *Wave{.rate = SoundMixer::framesPerSecond / 2, .samples = "\x82\x84"}.open());
    mixer.add(2, *Wave{.samples = "\xFF\x81"}.open());
    EXPECT_EQ(mixer.mix(5), Frames({{32767, 32767}, {1024, 1024}, {1024, 1024}, {1024, 1024}, {0, 0}}));
    EXPECT_THAT(mixer.takeFinished(4), ElementsAre());
    EXPECT_THAT(mixer.takeFinished(3), ElementsAre(2));
    EXPECT_THAT(mixer.takeFinished(1), ElementsAre(1));
}

struct Media : testing::Test {
    Media() {
        folder.write("short.wav", Wave().bytes());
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
    EXPECT_EQ(completed, "short");
    EXPECT_FALSE(sounds.stop(ended));
    EXPECT_TRUE(sounds.stop(playing));
}

TEST_F(Media, APictureStaysUntilItsSoundOrDelayEndsOrAKeyIsPressed) {
    ModalScript script;
    EXPECT_FALSE(PictureDialog(nullptr, "", "missing.bmp", sounds, 0).runModal());

    script.watch("PictureDialog", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_TRUE(PictureDialog(nullptr, "long.wav", "damaged.bmp", sounds, 1).runModal());
    EXPECT_FALSE(sounds.stop(1));

    SoundPictureDialog waiting(nullptr, "missing.wav", "damaged.bmp", sounds, 1);
    SoundPictureDialog sounding(nullptr, "short.wav", "damaged.bmp", sounds, 0);
    PictureDialog timed(nullptr, "missing.wav", "damaged.bmp", sounds, 20);
    for (auto* dialog : std::initializer_list<SoundPictureDialog*>{&waiting, &sounding, &timed}) dialog->showModeless();
    EXPECT_TRUE(waitUntil([&] { return sounding.isHidden() && timed.isHidden(); }));
    EXPECT_TRUE(waiting.isVisible());
}

TEST_F(Media, AClipThatCannotBePlayedEndsByItself) {
    folder.write("damaged.avi", "RIFF....AVI nothing");
    VideoDialog(nullptr, "missing.avi").runModal();
    VideoDialog damaged(nullptr, "damaged.avi");
    damaged.runModal();
    EXPECT_TRUE(damaged.isHidden());
}

}  // namespace
}  // namespace dunmarch
