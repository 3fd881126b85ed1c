#pragma once

#include <list>
#include <vector>

#include "platform/media/wave_file.h"

namespace dunmarch {

struct FinishedVoice {
    int id = 0;
    /// Whether its file gave all its samples.
    WaveResult result = WaveResult::Success;

    bool operator==(const FinishedVoice&) const = default;
};

/// Adds the playing voices up to one stream of sound.
class SoundMixer {
public:
    static constexpr int framesPerSecond = 22'050;

    /// Of a file whose format is playable.
    void add(int id, WaveFile file);
    void remove(int id);
    bool idle() const { return voices.empty(); }

    /// The next frames of the stream.
    std::vector<StereoFrame> mix(int frameCount);
    /// Removes the voices whose last sample has been heard, when `framesQueued` of the mixed frames have not been yet.
    /// A file that ends early ends its voice there.
    std::vector<FinishedVoice> takeFinished(int framesQueued);

private:
    struct SoundVoice {
        int id;
        WaveFile waveFile;
        /// The two frames of the file between which the voice stands, and how far it is on the way.
        std::optional<StereoFrame> behind = waveFile.readFrame();
        std::optional<StereoFrame> ahead = waveFile.readFrame();
        int phase = 0;
        /// Where its last sample so far lies in the stream.
        std::int64_t endFrame = 0;

        std::optional<StereoFrame> next();
    };

    std::list<SoundVoice> voices;
    std::int64_t framesMixed = 0;
};

}  // namespace dunmarch
