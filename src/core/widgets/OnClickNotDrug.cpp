/*
 * Turns a click into a handler call and then a signal, unless a drag began since the last press.
 * The press clears the flag and the start of a drag sets it; it must outlast the drag, because the
 * click reads it afterwards.
 */
#include "core/widgets/OnClickNotDrug.h"

#include "platform/scene/Node.h"

namespace fablewick {

void OnClickNotDrug::Awake() {
    Host().On(Pointer::Down, this, [this](const PointerEvent&) { draging = false; });
    Host().On(Pointer::BeginDrag, this, [this](const PointerEvent&) { draging = true; });
    Host().OnClick(this, [this] {
        if (draging || !Enable)
            return;
        Host().CallHandler(handler_);
        emit onClickEvent();
    });
}

void OnClickNotDrug::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const OnClickNotDrug&>(source);
    handler_ = from.handler_;
    Enable = from.Enable;
}

} // namespace fablewick
