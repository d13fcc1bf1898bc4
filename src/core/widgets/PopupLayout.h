#pragma once

#include "platform/scene/NodeComponent.h"

namespace fablewick {

/// Gives a pop-up panel its wanted size, as far as the screen allows.
/// Negative margins leave a border inside the screen; positive ones let the panel reach past it.
class BasePopupLayout : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(qreal desiredWithd MEMBER desiredWithd)
    Q_PROPERTY(qreal desiredHeight MEMBER desiredHeight)
    Q_PROPERTY(qreal xMargins MEMBER xMargins)
    Q_PROPERTY(qreal yMargins MEMBER yMargins)

public:
    qreal desiredWithd = 0;
    qreal desiredHeight = 0;
    qreal xMargins = 0;
    qreal yMargins = 0;

protected:
    void Start() override { Update(0); }
    void Update(float) override;
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

class NotificationLayout : public fablewick::BasePopupLayout {
    Q_OBJECT
};

} // namespace fablewick
