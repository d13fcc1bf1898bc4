#pragma once

#include "platform/scene/NodeComponent.h"

namespace fablewick {

/// Turns its node about the upright axis, as a spinning coin is seen from the front.
class RotateCube : public fablewick::NodeComponent {
    Q_OBJECT
    Q_PROPERTY(int degreesPerSecond MEMBER Degree_per_second)

public:
    int Degree_per_second = 0;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    qreal angle = 0;
    qreal restingScale_ = 1;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

/// The same at 100 degrees a second.
class Rotate : public fablewick::RotateCube {
    Q_OBJECT

public:
    Rotate() { Degree_per_second = 100; }
};

/// Turns its node clockwise, half a turn a second.
class LightLoadingIconRotater : public fablewick::NodeComponent {
    Q_OBJECT

protected:
    void Update(float deltaTime) override;
};

} // namespace fablewick
