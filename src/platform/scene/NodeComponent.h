#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

class Node;

/// A component that sits on a node, is enabled while that node is shown, and dies with it.
/// A template declares one as a child of the node; code calls Node::AddComponent.
class NodeComponent : public fablewick::Component {
    Q_OBJECT

public:
    NodeComponent() : Component(false) {}
    ~NodeComponent() override;

    Node& Host() const { return *host_; }

    /// Takes the component off its node now and deletes it at the end of the frame.
    void Remove();

protected:
    /// Once, when the component has been put on its node, shown or not.
    virtual void Awake() {}

private:
    friend class Node;

    Node* host_ = nullptr;
    bool attached_ = false;
};

} // namespace fablewick
