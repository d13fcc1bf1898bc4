// Node: copying a subtree, for any node and component type. Each class copies its own fields, typed,
// in CopyFrom; the meta-object only says which class to make.

#include "platform/scene/Node.h"

#include <unordered_set>

namespace fablewick {
namespace {

/// The C++ class behind an object, without what a template added to it. The classes that a template
/// adds belong to its engine and may go with it, so only C++ classes, which last as long as the program,
/// are remembered; a menu copies the same few of them thousands of times.
const QMetaObject* NativeType(const QObject& object) {
    thread_local std::unordered_set<const QMetaObject*> native;
    const QMetaObject* type = object.metaObject();
    if (native.contains(type))
        return type;
    while (QByteArrayView(type->className()).contains("_QML"))
        type = type->superClass();
    native.insert(type);
    return type;
}

/// Null for a class that needs constructor arguments: only code can make one of those.
template <class Base>
Base* NewOfSameType(const Base& source) {
    const QMetaObject* type = NativeType(source);
    if (type == &NodeComponent::staticMetaObject)
        return nullptr;
    return static_cast<Base*>(static_cast<QObject*>(type->metaType().create()));
}

} // namespace

Node* Node::Clone(Node* parent) const {
    struct NodeCopy {
        const Node* source;
        Node* copy;
        Node* parent;
    };
    struct ComponentCopy {
        const NodeComponent* source;
        NodeComponent* copy;
        Node* host;
    };
    // Parents come before their children, and each node's components in their order.
    std::vector<NodeCopy> nodes{{this, NewOfSameType(*this), nullptr}};
    std::vector<ComponentCopy> components;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto [source, copy, _] = nodes[i];
        for (const NodeComponent* component : source->components_)
            components.push_back({component, NewOfSameType(*component), copy});
        for (const Node* child : source->children_)
            nodes.push_back({child, NewOfSameType(*child), copy});
    }
    CloneParts parts;
    parts.copies_.reserve(nodes.size() + components.size());
    for (const auto& [source, copy, _] : nodes)
        parts.copies_.emplace_back(source, copy);
    for (const auto& [source, copy, _] : components)
        parts.copies_.emplace_back(source, copy);
    std::ranges::sort(parts.copies_);

    // Each node is placed once, in a parent of its final size.
    for (const auto& [source, copy, above] : nodes) {
        copy->children_.reserve(source->children_.size());
        copy->components_.reserve(source->components_.size());
        copy->CopyFrom(*source, parts);
        above ? copy->SetParent(above) : copy->Place();
    }
    for (const auto& [source, copy, host] : components) {
        if (copy) {
            copy->CopyFrom(*source, parts);
            host->Attach(copy);
        }
    }

    Node* root = nodes.front().copy;
    root->SetParent(parent ? parent : parent_);
    return root;
}

void Node::CopyFrom(const Node& source, const CloneParts&) {
    SetName(source.Name());
    active_ = source.active_;
    setVisible(active_ && !culled_);
    anchorMin_ = source.anchorMin_;
    anchorMax_ = source.anchorMax_;
    pivot_ = source.pivot_;
    pivotGiven_ = true;
    anchoredPosition_ = source.anchoredPosition_;
    sizeDelta_ = source.sizeDelta_;
    scale_ = source.scale_;
    rotation_ = source.rotation_;
    if (scale_ != QPointF(1, 1) || rotation_ != 0)
        ApplyTransform();
    fitWidth_ = source.fitWidth_;
    fitHeight_ = source.fitHeight_;
    minSize_ = source.minSize_;
    maxSize_ = source.maxSize_;
    ignoreLayout_ = source.ignoreLayout_;
    flex_ = source.flex_;
    blocksPointer_ = source.blocksPointer_;
    accessibleName_ = source.accessibleName_;
    accessibleNameSource_ = source.accessibleNameSource_;
    setOpacity(source.opacity());
    setClip(source.clip());
    controller_ = source.controller_;
    InvalidateLayout();
}

} // namespace fablewick
