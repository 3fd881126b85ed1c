#pragma once

#include <QThread>
#include <memory>
#include <utility>

namespace dunmarch {

/// An object that is made, used and destroyed on a thread of its own, which has an event loop for its timers and
/// sockets.
template <class Worker>
class WorkerThread {
public:
    template <class... Arguments>
    explicit WorkerThread(Arguments&&... arguments) {
        mailbox.moveToThread(&thread);
        thread.start();
        runAndWait([&] { worker = std::make_unique<Worker>(std::forward<Arguments>(arguments)...); });
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Everything that was posted is done first.
    ~WorkerThread() {
        runAndWait([this] { worker.reset(); });
        thread.quit();
        thread.wait();
    }

    /// Has the thread run `task(worker)`, after the tasks before it.
    template <class Task>
    void post(Task task) {
        QMetaObject::invokeMethod(
            &mailbox, [this, task = std::move(task)] { task(*worker); }, Qt::QueuedConnection);
    }

    /// The same, waiting for the task's result.
    template <class Task>
    auto call(Task task) {
        decltype(task(*worker)) result{};
        runAndWait([&] { result = task(*worker); });
        return result;
    }

private:
    template <class Task>
    void runAndWait(Task task) {
        QMetaObject::invokeMethod(&mailbox, std::move(task), Qt::BlockingQueuedConnection);
    }

    QThread thread;
    QObject mailbox;
    std::unique_ptr<Worker> worker;
};

}  // namespace dunmarch
