/*
 * Converts each voice to the mixer's rate by linear interpolation and adds the voices up with
 * clipping. `mix` draws frames through `next` and moves `framesMixed` on; `takeFinished` measures
 * against that counter to report a voice only once its end has been heard.
 */
#include "platform/media/sound_mixer.h"

#include <algorithm>
#include <utility>

namespace dunmarch {
namespace {

void addClipped(std::int16_t& sum, int sample) {
    sum = static_cast<std::int16_t>(std::clamp(sum + sample, INT16_MIN, INT16_MAX));
}

}  // namespace

std::optional<StereoFrame> SoundMixer::SoundVoice::next() {
    if (!behind) return std::nullopt;
    const auto between = [this](int from, int to) {
        // `phase` is below 22,050 here, so the product stays under about 1.45 billion and fits an
        // `int`.
        return static_cast<std::int16_t>(from + (to - from) * phase / framesPerSecond);
    };
    const StereoFrame goal = ahead.value_or(*behind);
    const StereoFrame frame{between(behind->left, goal.left), between(behind->right, goal.right)};

    // At 11,025 samples per second the phase goes 0, 11,025, 0, so each file frame yields two, the
    // second halfway to the next. At 44,100 the loop skips a file frame every time.
    for (phase += waveFile.format().samplesPerSecond; phase >= framesPerSecond; phase -= framesPerSecond) {
        behind = std::exchange(ahead, waveFile.readFrame());
    }
    return frame;
}

void SoundMixer::add(int id, WaveFile file) {
    // Counting from the present position lets a voice join a stream that is already running.
    voices.push_back({.id = id, .waveFile = std::move(file), .endFrame = framesMixed});
}

void SoundMixer::remove(int id) {
    voices.remove_if([id](const SoundVoice& voice) { return voice.id == id; });
}

std::vector<StereoFrame> SoundMixer::mix(int frameCount) {
    std::vector<StereoFrame> stream(frameCount);
    for (SoundVoice& voice : voices) {
        for (StereoFrame& sum : stream) {
            const auto frame = voice.next();
            if (!frame) break;
            addClipped(sum.left, frame->left);
            addClipped(sum.right, frame->right);
            ++voice.endFrame;
        }
    }
    framesMixed += frameCount;
    return stream;
}

std::vector<FinishedVoice> SoundMixer::takeFinished(int framesQueued) {
    std::vector<FinishedVoice> finished;
    voices.remove_if([&](const SoundVoice& voice) {
        // With 6,000 frames mixed and 2,000 queued, 4,000 have been heard, so a voice ending at
        // 5,000 has to wait.
        const bool heard = !voice.behind && voice.endFrame <= framesMixed - framesQueued;
        if (heard) finished.push_back({voice.id, voice.waveFile.readFailure()});
        return heard;
    });
    return finished;
}

}  // namespace dunmarch
