#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <string_view>

#include "platform/callback.h"
#include "platform/worker_thread.h"

namespace dunmarch {

struct FinishedVoice;

/// Plays any number of `.wav` files at once. A thread of its own feeds the device, so sounds go on while the program
/// is busy. Without a device they are silent, but take their time and complete all the same.
class SoundWindow : public QObject {
public:
    SoundWindow();
    /// Ends every voice without its completion.
    ~SoundWindow() override;

    /// Starts a voice on a data file and returns its id, or 0 when the file is missing or unplayable. `completion` is
    /// called from the event loop once the last sample has played. A file that ends before its announced data ends its
    /// voice there, with a box that says so before the completion.
    int play(std::string_view path, Callback completion = {});
    /// Ends a voice without its completion. False when it has already ended, or for 0.
    bool stop(int id);

private:
    class Service;

    void complete(const FinishedVoice& voice);

    /// Started by the first sound.
    std::unique_ptr<WorkerThread<Service>> service;
    std::map<int, Callback> completions;
    int nextVoiceId = 1;
};

}  // namespace dunmarch
