/*
 * Takes a component off its node, either when it is destroyed or in Remove, which also stops it at
 * once but leaves deletion to the frame's end.
 */
#include "platform/scene/NodeComponent.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Node.h"

namespace fablewick {

NodeComponent::~NodeComponent() {
    if (attached_)
        host_->Detach(this);
}

void NodeComponent::CopyFrom(const NodeComponent& source, const CloneParts&) {
    setObjectName(source.objectName());
}

void NodeComponent::Remove() {
    if (attached_)
        host_->Detach(this);
    StopAllRoutines();
    SetEnabled(false);
    FrameLoop::Current().DeleteAtEndOfFrame(this);
}

} // namespace fablewick
