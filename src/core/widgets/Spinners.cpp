/*
 * Spins nodes by setting their transform on each update, RotateCube by its width and
 * LightLoadingIconRotater by its rotation.
 */
#include "core/widgets/Spinners.h"

#include "platform/scene/Node.h"

namespace fablewick {

void RotateCube::Start() {
    restingScale_ = Host().LocalScale().x();
}

void RotateCube::Update(float deltaTime) {
    angle = std::fmod(angle + Degree_per_second * deltaTime, 360);
    // At 60 degrees the width is half the resting one; past 90 the cosine turns negative and the
    // node is mirrored.
    Host().SetLocalScale({restingScale_ * std::cos(qDegreesToRadians(angle)), Host().LocalScale().y()});
}

void LightLoadingIconRotater::Update(float deltaTime) {
    Host().SetLocalRotation(std::fmod(Host().LocalRotation() - 180 * deltaTime, 360));
}

void RotateCube::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const RotateCube&>(source);
    Degree_per_second = from.Degree_per_second;
}

} // namespace fablewick
