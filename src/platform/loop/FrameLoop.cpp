#include "platform/loop/FrameLoop.h"

#include "platform/loop/Component.h"

#include <QScopedValueRollback>
#include <QThreadPool>

namespace fablewick {
namespace {

FrameLoop* current = nullptr;

/// A stall must not make animations and countdowns leap.
constexpr double LongestFrame = FrameLoop::LongestStretch;
/// Sixty frames of 1/60 s must count as a second despite rounding.
constexpr double TimeTolerance = 1e-6;
constexpr int Workers = 2;

} // namespace

FrameLoop::FrameLoop() : workers_(std::make_unique<QThreadPool>()) {
    Q_ASSERT(!current);
    current = this;
    sinceMade_.start();
    workers_->setMaxThreadCount(Workers);
    SetFrameRate(60);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        const double elapsed = double(sinceLastFrame_.nsecsElapsed()) / 1e9;
        sinceLastFrame_.start();
        Tick(std::min(elapsed, LongestFrame));
        if (const int interval = std::max(frameIntervalMs_, int(NextFrameIn() * 1000));
            interval != timer_.interval())
            timer_.setInterval(interval);
    });
}

FrameLoop::~FrameLoop() {
    DeleteDoomed();
    // Their jobs give up, and the work that has not begun never does.
    for (const auto& routine : std::exchange(routines_, {}))
        routine->Stop();
    workers_->clear();
    workers_->waitForDone();
    current = nullptr;
}

FrameLoop& FrameLoop::Current() {
    Q_ASSERT(current);
    return *current;
}

void FrameLoop::RunInRealTime() {
    sinceLastFrame_.start();
    sinceAwake_.start();
    timer_.start();
}

void FrameLoop::SetFrameRate(int framesPerSecond) {
    frameIntervalMs_ = 1000 / framesPerSecond;
    timer_.setInterval(frameIntervalMs_);
}

void FrameLoop::KeepAwake() {
    sinceAwake_.start();
    // The next frame comes at once, so that what a touch starts does not begin with a leap.
    if (timer_.isActive() && timer_.interval() > frameIntervalMs_)
        timer_.start(frameIntervalMs_);
}

double FrameLoop::NextFrameIn() const {
    const bool awake = sinceAwake_.isValid() && double(sinceAwake_.elapsed()) / 1000 < AwakeSeconds;
    if (awake || !posted_.empty() || !starting_.empty() || IsAwaitingOutside())
        return 0;
    double wait = IdleSeconds;
    for (const auto& routine : routines_) {
        if (routine->stopped || !routine->root)
            continue;
        if (routine->waitsForEndOfFrame)
            return 0;
        wait = std::min(wait, routine->wakeTime - time_);
    }
    return std::max(wait, 0.0);
}

double FrameLoop::RunningTime() const {
    const qint64 now = sinceMade_.nsecsElapsed();
    runningTime_ += std::min(double(now - std::exchange(lastLook_, now)) / 1e9, LongestStretch);
    return runningTime_;
}

double FrameLoop::StoppedTime() const {
    const double running = RunningTime();
    return std::max(double(lastLook_) / 1e9 - running, 0.0);
}

void FrameLoop::Tick(double frameTime) {
    // A native dialog may spin Qt's event loop from inside a frame.
    if (ticking_)
        return;
    const QScopedValueRollback ticking(ticking_, true);
    RunningTime();

    deltaTime_ = frameTime;
    time_ += frameTime;
    ++frameNumber_;

    for (const Action& action : std::exchange(posted_, {}))
        action();
    StartComponents();
    UpdateComponents();
    ResumeRoutines(false);
    Settle();
    ResumeRoutines(true);
    Settle();
    DeleteDoomed();
}

void FrameLoop::Settle() {
    StartComponents();
    emit layoutDue();
}

void FrameLoop::Post(const QObject* owner, Action action) {
    posted_.emplace_back(Bind(owner, std::move(action)));
}

void FrameLoop::RunOnWorker(std::function<void()> work) {
    workers_->start([this, work = std::move(work)] {
        work();
        // The routine that waits for it goes on at once, rather than a frame later: a book's load waits for
        // several jobs in turn. A test's frames, which wait for events meanwhile, go on too.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (timer_.isActive())
                    timer_.start(0);
            },
            Qt::QueuedConnection);
    });
}

void FrameLoop::DeleteAtEndOfFrame(QObject* object) {
    doomed_.emplace_back(object);
}

void FrameLoop::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused)
        emit pauseChanged(paused);
}

void FrameLoop::StartComponents() {
    while (!starting_.empty()) {
        for (const auto& component : std::exchange(starting_, {})) {
            if (!component || component->started_ || !component->IsEnabled())
                continue;
            component->started_ = true;
            updating_.push_back(component);
            component->Start();
        }
    }
}

void FrameLoop::UpdateComponents() {
    // By index: an update may start further components.
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        if (Component* component = updating_[i]; component && component->IsEnabled())
            component->Update(DeltaTime());
    }
    std::erase_if(updating_, [](const auto& component) { return !component || !component->updates_; });
}

void FrameLoop::ResumeRoutines(bool endOfFrame) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        const auto routine = routines_[i];
        if (routine->stopped || routine->executing || routine->waitsForEndOfFrame != endOfFrame)
            continue;
        if (endOfFrame ||
            (routine->suspendedInFrame < frameNumber_ && routine->wakeTime <= time_ + TimeTolerance))
            routine->Resume();
    }
    std::erase_if(routines_, [](const auto& routine) { return !routine->root; });
}

void FrameLoop::DeleteDoomed() {
    while (!doomed_.empty()) {
        for (const auto& object : std::exchange(doomed_, {}))
            delete object.data();
    }
}

} // namespace fablewick
