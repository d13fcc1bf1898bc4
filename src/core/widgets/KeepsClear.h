#pragma once

#include "platform/scene/NodeComponent.h"

#include <QPointer>

namespace fablewick {

/// Moves a window down, when it would cover what the screen behind it has asked to keep in sight (the launch
/// screen's title), as far as the bottom of the screen allows, and shrinks it a little where even that is not
/// enough. Elsewhere a window stays where it stands.
class KeepsClear : public fablewick::NodeComponent {
    Q_OBJECT
    /// How far the window's decoration reaches above its top edge.
    Q_PROPERTY(qreal above MEMBER above_)

public:
    /// Windows keep clear of this node while it is shown; null for none.
    static void Mark(Node* node);
    /// The scale at which a window fits the room left to it: 1 unless it shrinks to keep clear.
    static qreal FitScale(const Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private slots:
    void Place();

private:
    static void SetFitScale(Node& frame, qreal scale);

    static inline QPointer<Node> marked_;
    qreal above_ = 0;
    qreal shift_ = 0;
};

} // namespace fablewick
