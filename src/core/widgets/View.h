#pragma once

#include "core/widgets/Layers.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace fablewick {

/// A screen or window that exists once for the whole run. Its template is built, hidden, on first use.
class View {
public:
    /// The template's handlers are Q_INVOKABLE operations of the controller.
    View(QString templateName, Layer layer, QObject* controller);
    ~View();

    Node& Root() const;

    /// Shows it in front of everything else on its layer.
    void Show();
    void Hide();
    bool IsOpen() const { return root_ && root_->IsActive(); }

    /// A part that the template is known to have; see Node::Require.
    template <class T = Node>
    T& Part(const QString& path) const {
        return *Root().Require<T>(path);
    }
    void SetText(const QString& path, const QString& text) const { Part<Label>(path).SetText(text); }

private:
    Q_DISABLE_COPY_MOVE(View)

    QString templateName_;
    Layer layer_;
    QObject* controller_;
    mutable QPointer<Node> root_;
};

} // namespace fablewick
