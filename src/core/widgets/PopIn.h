#pragma once

#include "platform/scene/NodeComponent.h"

namespace fablewick {

/// Fades its node in, growing it from `fromScale`, each time that it is shown.
class PopIn : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(qreal fromScale MEMBER fromScale_)

protected:
    void OnEnable() override;

private:
    qreal fromScale_ = 1;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

} // namespace fablewick
