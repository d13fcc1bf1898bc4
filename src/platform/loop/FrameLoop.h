#pragma once

#include "platform/base/Callback.h"
#include "platform/loop/Routine.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <vector>

class QThreadPool;

namespace fablewick {

class Component;

/// The one loop on which all of the application's work runs. A frame is, in order: posted actions,
/// Start of new components, Update, routines, layout, routines that wait for the end of the frame,
/// and the deletion of what was destroyed.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    FrameLoop();
    ~FrameLoop() override;

    static FrameLoop& Current();

    /// Runs frames by the real clock from now on. Tests call Tick instead.
    void RunInRealTime();
    void SetFrameRate(int framesPerSecond);
    /// Something was drawn or touched: frames come at the full rate for a while. After that, with nothing
    /// posted, starting or awaited from outside, they come only as often as routines fall due, at most
    /// IdleSeconds apart, so that a still screen costs next to nothing.
    void KeepAwake();
    /// The frame time until the real clock should run the next frame.
    double NextFrameIn() const;

    static constexpr double IdleSeconds = 0.1;
    /// How long the full rate lasts after the last call to KeepAwake.
    static constexpr double AwakeSeconds = 0.5;
    void Tick(double frameTime);

    /// Starts new components and lays the scene out, so that it is fit to be drawn.
    void Settle();

    float DeltaTime() const { return float(deltaTime_); }
    /// The sum of all frame times.
    double Time() const { return time_; }
    /// Seconds of real time in which the program ran, for deadlines. A stretch in which nothing looked at
    /// it, since the process was stopped or the system froze it, counts as at most LongestStretch; frames
    /// and running timers look far more often than that while the program runs.
    double RunningTime() const;
    /// Seconds of real time in which it did not: the rest, since the loop was made.
    double StoppedTime() const;
    static constexpr double LongestStretch = 1.0 / 3;
    std::uint64_t FrameNumber() const { return frameNumber_; }

    /// Runs the action at the start of the next frame, unless its owner is gone by then.
    void Post(const QObject* owner, Action action);
    /// Runs pure work on a worker thread; a Job is the way to wait for it. The loop ends no sooner than the
    /// work, after it has stopped its routines, and with them told their jobs to give up.
    void RunOnWorker(std::function<void()> work);
    void DeleteAtEndOfFrame(QObject* object);

    /// The application went to the background, or came back.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    /// Hold the result while waiting for the outside world. A test clock does not run ahead of the
    /// real one while any is held, so that a reply is not outrun by its own time-out.
    std::shared_ptr<void> AwaitOutside() const { return outsideWaits_; }
    bool IsAwaitingOutside() const { return outsideWaits_.use_count() > 1; }

signals:
    void layoutDue();
    void pauseChanged(bool paused);

private:
    friend class Component;

    void StartComponents();
    void UpdateComponents();
    void ResumeRoutines(bool endOfFrame);
    void DeleteDoomed();

    std::vector<Action> posted_;
    std::vector<QPointer<Component>> starting_;
    std::vector<QPointer<Component>> updating_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<QPointer<QObject>> doomed_;
    std::shared_ptr<void> outsideWaits_ = std::make_shared<int>();

    double deltaTime_ = 1.0 / 60;
    double time_ = 0;
    mutable double runningTime_ = 0;
    /// Nanoseconds since the loop was made.
    mutable qint64 lastLook_ = 0;
    QElapsedTimer sinceMade_;
    std::uint64_t frameNumber_ = 0;
    bool paused_ = false;
    bool ticking_ = false;

    /// Few: what they do is rare, and a phone has few cores.
    std::unique_ptr<QThreadPool> workers_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
    QElapsedTimer sinceAwake_;
    int frameIntervalMs_ = 16;
};

} // namespace fablewick
