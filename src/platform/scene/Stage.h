#pragma once

#include "platform/scene/PointerRouter.h"
#include "platform/scene/WindowQueue.h"

#include <QQuickWindow>

#include <map>
#include <memory>

class QQmlComponent;
class QQmlEngine;

namespace fablewick {

/// The phone's screen, in a window. The world is always 515 units wide and as high as the screen's shape
/// makes it: 915 at 9:16. That shape is fixed for the run, as a phone's is; resizing the window scales it.
class Stage : public QQuickWindow {
    Q_OBJECT

public:
    static constexpr qreal ReferenceWidth = 515;
    static constexpr qreal ReferenceHeight = ReferenceWidth * 16 / 9;

    /// Which of the reference lengths a canvas keeps on screens of other shapes.
    enum class Match { Width, Height };

    explicit Stage(QSize screenSize);
    ~Stage() override;

    static Stage& Current();

    QSize ScreenSize() const { return screenSize_; }
    /// The screen's height divided by its width.
    qreal Aspect() const { return qreal(screenSize_.height()) / screenSize_.width(); }

    Node& World() const { return *world_; }
    /// The script engine of every template.
    QQmlEngine& Engine() const { return *engine_; }
    /// Which windows are in front, and which wait to come.
    WindowQueue& Windows() { return windows_; }
    /// The full-screen layer of that order, made on first use. Higher orders lie over lower ones.
    Node& Canvas(int order, const QString& name, Match match = Match::Width);

    /// Builds the built-in template templates/<name>.qml of any feature. The handlers that it names are
    /// operations of the controller, or of components in or above the template.
    Node* Instantiate(const QString& name, Node& parent, QObject* controller = nullptr);

    /// Builds a template for a screen whose logic is a component on its root, and dies with it.
    template <std::derived_from<NodeComponent> Screen, class... Args>
    Screen* Open(const QString& name, Node& parent, Args&&... args) {
        Node* root = Build(name, parent);
        auto* screen = root->AddComponent<Screen>(std::forward<Args>(args)...);
        CheckHandlers(*root);
        return screen;
    }

    QPointF WorldPoint(QPointF windowPoint) const;
    QPointF WindowPoint(QPointF worldPoint) const;
    Node* NodeAt(QPointF windowPoint) const { return router_.NodeAt(windowPoint); }
    /// Seen, and a finger at its centre would reach it: no window or screen lies over it there. What moves
    /// by itself asks this before it moves, so that nothing is drawn behind a window.
    bool IsOnTop(const Node& node) const;

    bool IsPointerHeld() const { return router_.IsHeld(); }
    QPointF PointerPosition() const { return WorldPoint(router_.Position()); }
    /// A text field has the keyboard.
    bool IsTyping() const;

    /// For InputField: Qt's own text editor, which brings the keyboard, selection and clipboard.
    QQuickItem* NewTextEditor();

signals:
    /// Anywhere on the screen, before the node under the pointer hears of it.
    void pointerReleased();
    /// Never while a text field has the keyboard.
    void keyReleased(int key);
    /// The back key, which is Escape on a desktop.
    void backReleased();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Node* Build(const QString& name, Node& parent);
    QObject* Create(const QString& resource);
    static void CheckHandlers(const Node& node);

    void FitWorldToWindow();
    /// Takes what lies behind an opaque picture that fills the screen off it, so that what changes there
    /// draws no frames.
    void CoverWhatIsHidden();
    /// Returns whether the screen is covered from this node on, looking that many levels down for a cover.
    bool Cover(Node& node, bool covered, int depth) const;
    bool HidesTheScreen(const Node& node) const;
    void Press(QPointF point);
    void Release(QPointF point);
    void Touch(const QTouchEvent& event);
    void Wheel(const QWheelEvent& event);
    void KeyRelease(const QKeyEvent& event);

    QSize screenSize_;
    std::unique_ptr<QQmlEngine> engine_;
    std::map<QString, std::unique_ptr<QQmlComponent>> templates_;
    WindowQueue windows_;
    std::unique_ptr<Node> world_;
    std::map<int, Node*> canvases_;
    PointerRouter router_{*this};
};

} // namespace fablewick
