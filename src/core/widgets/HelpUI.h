#pragma once

#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

/// Lookups of a node's direct children by name. Each gives null when there is no such child of that
/// kind, which a template from a package may well lack; built-in screens use Node::Require.
namespace fablewick::HelpUI {

inline Node* ChildRTF(const Node* parent, QStringView name) {
    return parent ? parent->Child(name) : nullptr;
}

inline Label* ChildTxt(const Node* parent, QStringView name) {
    return qobject_cast<Label*>(ChildRTF(parent, name));
}

inline Picture* Img(Node* node) {
    return qobject_cast<Picture*>(node);
}

inline Picture* ChildImg(const Node* parent, QStringView name) {
    return Img(ChildRTF(parent, name));
}

inline void SetX(Node& node, qreal x) {
    node.SetLocalPosition({x, node.LocalPosition().y()});
}

inline void SetY(Node& node, qreal y) {
    node.SetLocalPosition({node.LocalPosition().x(), y});
}

/// A copy of a pattern, active or not as the pattern is, at the same local position under the new parent.
/// Without one it lies beside the pattern.
template <std::derived_from<Node> T>
T* DuplicateTFtoNewParent(const T& pattern, Node* newParent) {
    auto* copy = static_cast<T*>(pattern.Clone(newParent));
    copy->SetLocalPosition(pattern.LocalPosition());
    return copy;
}

template <std::derived_from<Node> T>
T* DuplicateTF(const T& pattern) {
    return DuplicateTFtoNewParent(pattern, nullptr);
}

} // namespace fablewick::HelpUI
