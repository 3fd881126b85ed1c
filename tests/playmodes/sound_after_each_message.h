#pragma once

#include "ai/sound_battle.h"
#include "playmodes/messages/message_decoder.h"

namespace dunmarch {

/// While it lives, the battle must be sound after every message that this process applies, also between the messages
/// of one action. Checks stop at the first fault, which names the message.
class SoundAfterEachMessage {
public:
    SoundAfterEachMessage() {
        MessageDecoder::afterEachMessage = [this](std::string_view message, const GameState& battle) {
            if (testing::Test::HasFailure()) return;
            SCOPED_TRACE("after the message " + std::string(message.substr(0, 60)));
            ++checked;
            expectSoundStacks(battle);
        };
    }
    SoundAfterEachMessage(const SoundAfterEachMessage&) = delete;
    SoundAfterEachMessage& operator=(const SoundAfterEachMessage&) = delete;
    ~SoundAfterEachMessage() { MessageDecoder::afterEachMessage = nullptr; }

    int checked = 0;
};

}  // namespace dunmarch
