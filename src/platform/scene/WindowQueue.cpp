#include "platform/scene/WindowQueue.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

namespace fablewick {

void WindowQueue::InTurn(const QObject* owner, Action open) {
    waiting_.push_back({owner, std::move(open)});
    // Earlier arrivals keep their place even while nothing is in front.
    if (IsClear() && waiting_.size() == 1)
        OpenNext();
}

QStringList WindowQueue::Front() const {
    QStringList names;
    for (const FrontWindow* window : front_)
        names << window->Host().Path();
    return names;
}

void WindowQueue::Hold(const FrontWindow* window) {
    front_.push_back(window);
}

// A window that closes may open its follower in the same handler, so the next in turn waits a frame.
void WindowQueue::Release(const FrontWindow* window) {
    std::erase(front_, window);
    if (IsClear() && !waiting_.empty())
        FrameLoop::Current().Post(this, [this] { OpenNext(); });
}

void WindowQueue::OpenNext() {
    while (IsClear() && !waiting_.empty()) {
        Arrival next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.owner)
            next.open();
    }
}

FrontWindow::~FrontWindow() {
    if (holding_)
        Stage::Current().Windows().Release(this);
}

void FrontWindow::OnEnable() {
    if (!std::exchange(holding_, true))
        Stage::Current().Windows().Hold(this);
}

void FrontWindow::OnDisable() {
    if (std::exchange(holding_, false))
        Stage::Current().Windows().Release(this);
}

} // namespace fablewick
