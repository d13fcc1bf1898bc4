/*
 * Fades a node in on each enabling and, unless its start scale is 1, grows it too.
 */
#include "core/widgets/PopIn.h"

#include "core/widgets/AnimHelper.h"
#include "core/widgets/KeepsClear.h"
#include "platform/scene/Node.h"

namespace fablewick {

void PopIn::OnEnable() {
    // A fade left over from an earlier showing would set the same opacity and scale.
    StopAllRoutines();
    StartRoutine(AnimHelper::Animate(0.18f, [this](float progress) {
        const qreal eased = Ease::OutCubic(progress);
        Host().setOpacity(eased);
        if (fromScale_ != 1)
            Host().SetScale(std::lerp(fromScale_, 1.0, eased) * KeepsClear::FitScale(Host()));
    }));
}

void PopIn::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const PopIn&>(source);
    fromScale_ = from.fromScale_;
}

} // namespace fablewick
