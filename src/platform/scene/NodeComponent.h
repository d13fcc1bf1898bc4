#pragma once

#include "platform/loop/Component.h"

#include <algorithm>
#include <vector>

namespace fablewick {

class Node;

/// While a subtree is copied: the copy of each of its nodes and components.
class CloneParts {
public:
    /// A part of the copied subtree becomes its copy; anything else, null included, stays as it is.
    template <std::derived_from<QObject> T>
    T* operator()(T* original) const {
        QObject* copy = CopyOf(original);
        return copy ? static_cast<T*>(copy) : original;
    }

private:
    friend class Node;

    QObject* CopyOf(const QObject* original) const {
        const auto found = std::ranges::lower_bound(copies_, original, {}, &Copy::first);
        return found != copies_.end() && found->first == original ? found->second : nullptr;
    }

    using Copy = std::pair<const QObject*, QObject*>;
    /// In the order of the originals' addresses; the whole list is known before the first look-up.
    std::vector<Copy> copies_;
};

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
    /// Takes over the stored properties of a component of the same class, as Node::Clone does before it
    /// puts the copy on its node. A class that declares properties sets its fields here, after its base.
    virtual void CopyFrom(const NodeComponent& source, const CloneParts& parts);

private:
    friend class Node;

    Node* host_ = nullptr;
    bool attached_ = false;
};

} // namespace fablewick
