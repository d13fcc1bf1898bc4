// Node: copying a subtree, for any node and component type. Each class copies its own fields, typed,
// in CopyFrom; the meta-object only says which class to make.

#include "platform/scene/Node.h"

namespace fablewick {
namespace {

/// The C++ class behind an object, without what a template added to it.
const QMetaObject* NativeType(const QObject& object) {
    const QMetaObject* type = object.metaObject();
    while (QByteArrayView(type->className()).contains("_QML"))
        type = type->superClass();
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
    CloneParts parts;
    std::vector<std::pair<const Node*, Node*>> nodes{{this, NewOfSameType(*this)}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto [source, copy] = nodes[i];
        parts.copies_[source] = copy;
        for (const NodeComponent* component : source->components_)
            parts.copies_[component] = NewOfSameType(*component);
        for (const Node* child : source->children_)
            nodes.emplace_back(child, NewOfSameType(*child));
    }

    // Parents come before their children, so each node is placed once, in a parent of its final size.
    for (const auto& [source, copy] : nodes) {
        copy->CopyFrom(*source, parts);
        source == this ? copy->Place() : copy->SetParent(parts(source->parent_));
    }
    for (const auto& [source, copy] : nodes) {
        for (const NodeComponent* component : source->components_) {
            if (auto* twin = static_cast<NodeComponent*>(parts.copies_.value(component))) {
                twin->CopyFrom(*component, parts);
                copy->Attach(twin);
            }
        }
    }

    Node* root = nodes.front().second;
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
