#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/NodeComponent.h"

#include <deque>
#include <vector>

namespace fablewick {

class FrontWindow;

/// One window at a time. A window is in front while its FrontWindow is shown. A window that the player
/// asked for opens at once, over whatever is in front; one that comes on its own (a prompt, an offer, a
/// reward) is opened through InTurn, and waits until nothing is in front.
class WindowQueue : public QObject {
    Q_OBJECT

public:
    /// Runs `open` now when nothing is in front, or else once the windows in front have closed, after the
    /// windows that came before it. It is dropped when the owner dies first. An `open` that shows nothing
    /// hands the turn on at once.
    void InTurn(const QObject* owner, Action open);

    bool IsClear() const { return front_.empty(); }
    /// The names of the windows in front, the first opened first.
    QStringList Front() const;
    qsizetype Waiting() const { return std::ssize(waiting_); }

private:
    friend class FrontWindow;

    void Hold(const FrontWindow* window);
    void Release(const FrontWindow* window);
    void OpenNext();

    struct Arrival {
        QPointer<const QObject> owner;
        Action open;
    };
    std::vector<const FrontWindow*> front_;
    std::deque<Arrival> waiting_;
};

/// Marks its node as a window: while it is shown, windows that come on their own wait.
class FrontWindow : public fablewick::NodeComponent {
    Q_OBJECT

public:
    ~FrontWindow() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool holding_ = false;
};

} // namespace fablewick
