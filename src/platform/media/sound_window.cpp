/*
 * Plays wave files through a service on its own thread. `play` opens the file and records the
 * completion on the caller's side, then posts the voice to the service, whose timer mixes and
 * writes to the device. Finished voices come back as queued calls to `complete`, so `completions`
 * is not touched by the service's thread. The device is open only while voices play.
 */
#include "platform/media/sound_window.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

#include "platform/media/sound_mixer.h"
#include "platform/message_box.h"

namespace dunmarch {
namespace {

constexpr int frameBytes = sizeof(StereoFrame);
// A tenth of a second: 2,205 frames, or 8,820 bytes at 4 bytes a frame. The service looks in every
// 10 milliseconds, well before that runs out.
constexpr int bufferFrames = SoundMixer::framesPerSecond / 10;
constexpr int serviceMilliseconds = 10;
/// A device that takes nothing for this long has gone.
constexpr int stallMilliseconds = 3'000;

// Has to match the layout of `StereoFrame`, whose bytes `refillDevice` writes unchanged.
QAudioFormat primaryFormat() {
    QAudioFormat format;
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(SoundMixer::framesPerSecond);
    return format;
}

}  // namespace

/// Keeps the device's buffer filled for as long as any voice plays.
class SoundWindow::Service {
public:
    explicit Service(CallbackWith<FinishedVoice> onFinished) : onFinished(std::move(onFinished)) {
        timer.setInterval(serviceMilliseconds);
        timer.callOnTimeout([this] { servicePass(); });
    }

    void start(int id, WaveFile file, const QAudioDevice& device) {
        mixer.add(id, std::move(file));
        // A running service keeps the device it has, and the new voice just joins the mix.
        // `device` counts only when starting from idle.
        if (timer.isActive()) return;
        openDevice(device);
        sinceLastMix.start();
        timer.start();
    }

    void stop(int id) { mixer.remove(id); }

private:
    void openDevice(const QAudioDevice& device) {
        if (device.isNull()) return;
        sink = std::make_unique<QAudioSink>(device, primaryFormat());
        sink->setBufferSize(qsizetype{bufferFrames} * frameBytes);
        output = sink->start();
    }

    void closeDevice() {
        // The sink owns what `output` points to, so both go together.
        output = nullptr;
        sink.reset();
    }

    void servicePass() {
        if (output != nullptr &&
            (sink->state() == QAudio::StoppedState || sinceLastMix.hasExpired(stallMilliseconds))) {
            closeDevice();
        }
        if (output != nullptr) {
            refillDevice();
        } else {
            // Without a device the voices advance by the time that has passed: 10 milliseconds
            // take 220 frames. The limit bounds the work after a long pause.
            mixer.mix(static_cast<int>(std::min<qint64>(sinceLastMix.restart(), stallMilliseconds) *
                                       SoundMixer::framesPerSecond / 1000));
        }

        // Behind the sink's buffer lies the sound server's, so a second buffer of silence follows the last sample.
        const int framesQueued = output != nullptr ? 2 * static_cast<int>(sink->bufferSize()) / frameBytes : 0;
        for (const FinishedVoice& voice : mixer.takeFinished(framesQueued)) onFinished(voice);
        if (mixer.idle()) {
            timer.stop();
            closeDevice();
        }
    }

    void refillDevice() {
        const std::vector<StereoFrame> frames = mixer.mix(static_cast<int>(sink->bytesFree()) / frameBytes);
        // A full device leaves the clock running, so `sinceLastMix` measures how long it has taken
        // nothing.
        if (frames.empty()) return;
        output->write(reinterpret_cast<const char*>(frames.data()), std::ssize(frames) * frameBytes);
        sinceLastMix.restart();
    }

    CallbackWith<FinishedVoice> onFinished;
    SoundMixer mixer;
    QTimer timer;
    QElapsedTimer sinceLastMix;
    std::unique_ptr<QAudioSink> sink;
    /// Null while the sound goes nowhere.
    QIODevice* output = nullptr;
};

SoundWindow::SoundWindow() = default;
// Defined here because destroying `service` needs the complete `Service` class, which the header
// only declares.
SoundWindow::~SoundWindow() = default;

int SoundWindow::play(std::string_view path, Callback completion) {
    WaveFile file;
    // On failure `completion` is dropped without being called.
    if (file.open(path) != WaveResult::Success || !file.format().isPlayable()) return 0;

    if (!service) {
        // The box of a failed read is shown from here too: a window must never be opened from the service's thread.
        service = std::make_unique<WorkerThread<Service>>([this](const FinishedVoice& voice) {
            QMetaObject::invokeMethod(
                this, [this, voice] { complete(voice); }, Qt::QueuedConnection);
        });
    }
    const int id = nextVoiceId++;
    completions[id] = std::move(completion);
    // A `WaveFile` can only be moved; the shared pointer keeps the posted function copyable.
    service->post([id, file = std::make_shared<WaveFile>(std::move(file)),
                   device = QMediaDevices::defaultAudioOutput()](Service& service) {
        service.start(id, std::move(*file), device);
    });
    return id;
}

bool SoundWindow::stop(int id) {
    // The map decides whether a voice still counts. One that has finished but whose queued
    // `complete` has not run can still be stopped, and its completion is then not called.
    if (completions.erase(id) == 0) return false;
    service->post([id](Service& service) { service.stop(id); });
    return true;
}

void SoundWindow::complete(const FinishedVoice& voice) {
    if (voice.result != WaveResult::Success) showMessage(nullptr, "Error reading from wave file");
    // Taken out of the map before the call, so the completion may itself start or stop sounds.
    // Nothing is extracted for a voice stopped in the meantime.
    if (const auto completion = completions.extract(voice.id)) completion.mapped()();
}

}  // namespace dunmarch
