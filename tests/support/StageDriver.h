#pragma once

#include "platform/scene/Stage.h"
#include "tests/support/Frames.h"
#include "tests/support/Testing.h"

namespace fablewick {

/// Uses the current stage as a person would, through real pointer and key events sent to its window.
///
/// A path such as "AskWindow/ConfirmButton" names a shown node by its own name and, before that, any of
/// its ancestors' in order. Of several matches the first in the tree counts; "Row[2]" picks the third.
/// Every step waits for its node. One that cannot be done ends the test and leaves a picture of the screen.
class StageDriver : public Frames {
public:
    enum class Input { Mouse, Touch };

    std::vector<Node*> FindAll(const QString& path) const;
    bool IsShown(const QString& path) const { return !FindAll(path).empty(); }

    Node& WaitFor(const QString& path, double seconds = 30);
    void WaitUntilGone(const QString& path, double seconds = 30);
    void WaitUntil(const QString& what, const std::function<bool()>& condition, double seconds = 30);

    template <class T>
    T& Get(const QString& path) {
        auto* node = dynamic_cast<T*>(&WaitFor(path));
        if (!node)
            Abort(path + " is of another type");
        return *node;
    }
    /// What a label or a text field shows.
    QString Text(const QString& path);
    /// Where a node lies in the window, in pixels.
    static QRectF OnScreen(const Node& node) { return node.mapRectToScene(QRectF(QPointF(), node.Size())); }
    QRectF OnScreen(const QString& path) { return OnScreen(WaitFor(path)); }

    /// Scrolls the node into sight when it is in a list, and fails when it stays covered or off the screen.
    void Tap(const QString& path);
    void Tap(Node& node);
    void TapAt(QPointF worldPoint);
    void Hold(const QString& path, double seconds);
    /// From the node's centre, by that many world units, y upwards.
    void Drag(const QString& path, QPointF distance, double seconds = 0.25);
    /// Taps a text field and replaces its text by typing.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void PressBack() { PressKey(Qt::Key_Escape); }

    void Press(QPointF worldPoint) { Send(Phase::Press, worldPoint); }
    void Move(QPointF worldPoint) { Send(Phase::Move, worldPoint); }
    void Release(QPointF worldPoint) { Send(Phase::Release, worldPoint); }

    /// Lets animations end and saves screens/<name>.png beside the programs. Fails on a shown "#key",
    /// on a text that does not fit its label, and on a control that hangs past the screen's edge.
    void Screenshot(const QString& name);

    Input input = Input::Mouse;

protected:
    /// Added to the names of pictures.
    virtual QString ScreenshotSuffix() const { return {}; }
    [[noreturn]] void Abort(const QString& reason);

private:
    enum class Phase { Press, Move, Release };

    void Send(Phase phase, QPointF worldPoint);
    QPointF Reach(const QString& what, const std::function<Node*()>& find);
    QPointF Reach(const QString& path);
    void CheckScreen(const Node& node, bool scrolled) const;
    QString SavePicture(const QString& name) const;
};

} // namespace fablewick
