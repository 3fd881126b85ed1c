/*
 * Checks the text forms in which battles and messages are kept and mailed: the scrambler, the turn
 * file built from a battle and its log, the battle image under a key, and the records of a replay.
 * Most tests write and read back, and some spell out the exact text so that the format itself
 * cannot drift. The turn file helpers use the same key in both directions.
 */
#include "playmodes/email/turn_file.h"

#include <gmock/gmock.h>

#include <cstring>
#include <regex>

#include "playmodes/email/keyed_battle_image.h"
#include "playmodes/email/text_scrambler.h"
#include "playmodes/messages/replay_file.h"

namespace dunmarch {
namespace {

using testing::HasSubstr;
using testing::Not;

// Gives a new scrambler for each use, so that scrambling and unscrambling both begin at the first
// character of the key.
TextScrambler scramblerWith(std::string_view key) {
    TextScrambler scrambler;
    scrambler.setKey(key);
    return scrambler;
}

TEST(TextScrambler, ShiftsPrintableCharactersAlongTheKeyAndThenByNothing) {
    struct Case {
        const char *key, *plain, *scrambled;
    };
    // With the key "!#", A (65) moves by 33 to b, then by 35 to d, then by nothing, and the round
    // begins again. Tab and the byte E9 stay as they are and use up no key character. Beyond the
    // tilde the count wraps by 95: 126 + 33 - 95 is 64, the at sign. An underscore is 95, a full
    // turn that would change nothing, and there A becomes B. The literal is split because a hex
    // escape would swallow the A after it.
    for (const auto& [key, plain, scrambled] : {Case{"!#", "AAAA", "bdAb"},
                                                {"!#",
                                                 "A\t\xE9"
                                                 "A",
                                                 "b\t\xE9"
                                                 "d"},
                                                {"!", "~", "@"},
                                                {"_", "A", "B"},
                                                {"", "As it is", "As it is"}}) {
        EXPECT_EQ(scramblerWith(key).scramble(plain), scrambled);
        EXPECT_EQ(scramblerWith(key).unscramble(scrambled), plain);
    }
}

TEST(TextScrambler, EveryPrintableCharacterComesBackUnderEveryKey) {
    for (char key = ' '; key <= '~'; ++key) {
        for (char plain = ' '; plain <= '~'; ++plain) {
            // The view is given a length of 1 because a single char has no terminating zero.
            const std::string scrambled = scramblerWith({&key, 1}).scramble({plain});
            ASSERT_EQ(scramblerWith({&key, 1}).unscramble(scrambled), std::string{plain}) << key;
        }
    }
}

TurnFile sampleFile(TurnFile::Kind kind) {
    return {.kind = kind,
            .sideKeys = {"", "secret"},
            .handsOver = true,
            .side = 1,
            .battle = "12\nRiver Crossing\n" + std::string(20'000, '7') + '\n',
            .log = "mA report|\np|\n"};
}

std::string textOf(const TurnFile& file) {
    std::ostringstream out;
    file.write(out, "key");
    return out.str();
}

std::optional<TurnFile> readText(const std::string& text) {
    std::istringstream in(text);
    return TurnFile::read(in, "key");
}

TEST(TurnFile, APlainFileIsReadableAndItsBattleSeedsTheDice) {
    const std::string text = textOf({.handsOver = true, .side = 1, .battle = "AB\nC\n", .log = "p|\n"});
    EXPECT_EQ(text, "----- PEM Header -----\n1 1\nAB\nC\n----- PEM Middle -----\np|\n----- PEM Trailer -----\n");
    // Only the letters count towards the seed; the line ends of the battle add nothing.
    EXPECT_EQ(readText(text).value().seed, 65U + 66 + 67);
}

TEST(TurnFile, AScrambledFileHidesItsTextsAndSurvivesTheMail) {
    for (const auto kind : {TurnFile::Kind::Scrambled, TurnFile::Kind::ScrambledNoSave}) {
        const TurnFile sent = sampleFile(kind);
        const std::string text = textOf(sent);
        for (const char* hidden : {"secret", "River", "report"}) EXPECT_THAT(text, Not(HasSubstr(hidden)));

        // Puts a mail header before the file and a signature after it, and turns its line ends
        // into those of mail. The reader must find the file within and restore the battle exactly.
        const std::string mail =
            std::regex_replace("Subject: Your turn\n\n" + text + "Ann\n", std::regex("\n"), "\r\n");
        const TurnFile received = readText(mail).value();
        EXPECT_EQ(std::tie(received.kind, received.sideKeys, received.handsOver, received.side, received.log),
                  std::tie(sent.kind, sent.sideKeys, sent.handsOver, sent.side, sent.log));
        // Compared inside EXPECT_TRUE, so that a failure does not print more than 20,000
        // characters.
        EXPECT_TRUE(received.battle == sent.battle);
        EXPECT_EQ(received.seed, readText(text).value().seed);
    }
}

TEST(TurnFile, ACutOrGarbledFileIsRefused) {
    const std::string good = textOf(sampleFile(TurnFile::Kind::Plain));
    for (const auto& [from, to] : {std::pair{"PEM Header", "PEM Heading"},
                                   {"PEM Header", "PEMX Header"},
                                   {"\n1 1\n", "\n1 2\n"},
                                   {"\n1 1\n", "\n1 -1\n"},
                                   {"\n1 1\n", "\n1\n"},
                                   {"PEM Middle", ""},
                                   {"Trailer -----\n", ""}}) {
        std::string bad = good;
        // The text to replace must occur in the good file, or replace throws out_of_range. The
        // plain kind keeps the header fields readable for this.
        bad.replace(bad.find(from), std::strlen(from), to);
        EXPECT_FALSE(readText(bad)) << from << " -> " << to;
    }
}

TEST(KeyedBattleImage, IsTextOnlyUnderItsOwnKey) {
    const std::string text = "0\n12\nCa\xC3\xABn\n";
    const std::string image = xorWithKey(text, "ab");
    // The key repeats along the text: 0 (0x30) with a (0x61) gives Q, the line end (0x0A) with b
    // (0x62) gives h, and 1 with a gives P. Under "cc" the h becomes 0x0B, which is not printable.
    EXPECT_EQ(image.substr(0, 3), "QhP");
    EXPECT_TRUE(isPrintableAfterXor(image, "ab"));
    EXPECT_FALSE(isPrintableAfterXor(image, "cc"));
}

TEST(ReplayFile, ABarInATextCannotStartAnotherRecordAndACutRecordEndsTheFile) {
    std::stringstream file;
    writeReplayRecord(file, "mA|\np");
    // The first record here is complete and followed by a mail line end, which is skipped. The
    // second has no closing bar, so reading returns nothing for it.
    file << "p|\r\ng1 1 0";
    EXPECT_EQ(readReplayRecord(file), "mA \np");
    EXPECT_EQ(readReplayRecord(file), "p");
    EXPECT_EQ(readReplayRecord(file), std::nullopt);
}

}  // namespace
}  // namespace dunmarch
