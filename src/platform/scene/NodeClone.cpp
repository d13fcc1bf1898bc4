// Node: copying a subtree, for any node and component type, through their declared properties.

#include "platform/scene/Node.h"

#include <QMetaProperty>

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

using Copies = QHash<const QObject*, QObject*>;

/// A reference to a part of the copied subtree becomes one to that part's copy.
void CopyProperties(const QObject& source, QObject& copy, int firstProperty, const Copies& copies) {
    const QMetaObject* type = copy.metaObject();
    for (int i = firstProperty; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (!property.isStored() || !property.isWritable())
            continue;
        QVariant value = property.read(&source);
        if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            if (QObject* part = copies.value(value.value<QObject*>()))
                value = QVariant(property.metaType(), &part);
        }
        property.write(&copy, value);
    }
}

} // namespace

Node* Node::Clone(Node* parent) const {
    Copies copies;
    std::vector<std::pair<const Node*, Node*>> nodes{{this, NewOfSameType(*this)}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto [source, copy] = nodes[i];
        copies[source] = copy;
        for (const NodeComponent* component : source->components_)
            copies[component] = NewOfSameType(*component);
        for (const Node* child : source->children_)
            nodes.emplace_back(child, NewOfSameType(*child)).second->SetParent(copy);
    }

    for (const auto& [source, copy] : nodes) {
        CopyProperties(*source, *copy, QQuickItem::staticMetaObject.propertyCount(), copies);
        copy->setOpacity(source->opacity());
        copy->setClip(source->clip());
        copy->controller_ = source->controller_;
        copy->accessibleName_ = source->accessibleName_;
    }
    for (const auto& [source, copy] : nodes) {
        for (const NodeComponent* component : source->components_) {
            if (auto* twin = static_cast<NodeComponent*>(copies[component])) {
                CopyProperties(*component, *twin, 0, copies);
                copy->Attach(twin);
            }
        }
    }

    Node* root = nodes.front().second;
    root->SetParent(parent ? parent : parent_);
    return root;
}

} // namespace fablewick
