#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace fablewick::server {

/// Work that would hold up the answers to other players, such as decoding the pictures of an upload,
/// done on a thread of its own, one job after another; what it gives is taken back on the loop. A job
/// takes only what it owns.
class Worker {
public:
    Worker() { pool_.setMaxThreadCount(1); }

    /// Nothing is done when the worker is gone first.
    template <class Result>
    void Run(std::function<Result()> work, std::function<void(Result&)> done) {
        // What `done` holds goes with it to the loop, and is let go of there alone.
        pool_.start([this, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(work());
            QMetaObject::invokeMethod(
                &context_, [done = std::move(done), result = std::move(result)] { done(*result); },
                Qt::QueuedConnection);
        });
    }

private:
    QObject context_;
    /// Ended before the context, waiting for the job that runs: what it sends back is then dropped.
    QThreadPool pool_;
};

} // namespace fablewick::server
