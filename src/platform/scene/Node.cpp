// Node: the tree, components and input. Geometry and layout are in NodeGeometry.cpp.

#include "platform/scene/Node.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/ScrollArea.h"

#include <QMetaMethod>

#include <algorithm>

namespace fablewick {
namespace {

// The search runs from the last method down, so a class's own method wins over one of that name in
// its base, and it stops above QObject's own, so a handler name cannot reach deleteLater. A null
// object gets QObject's meta-object, which leaves nothing to search and gives an invalid method.
// Without a parameter count, each method is compared with its own count and so any count fits.
QMetaMethod FindMethod(const QObject* object, const QByteArray& name, std::optional<int> parameters = {}) {
    const QMetaObject* type = object ? object->metaObject() : &QObject::staticMetaObject;
    for (int i = type->methodCount() - 1; i >= QObject::staticMetaObject.methodCount(); --i) {
        const QMetaMethod method = type->method(i);
        if (method.name() == name && method.parameterCount() == parameters.value_or(method.parameterCount()))
            return method;
    }
    return {};
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // Components and children go first, while this is still a whole Node to them.
    while (!components_.empty())
        delete components_.back();
    // Each child is unlinked before it is deleted, so its destructor finds no parent and does not
    // touch this list while it is being emptied.
    while (!children_.empty()) {
        Node* child = children_.back();
        children_.pop_back();
        child->parent_ = nullptr;
        delete child;
    }
    if (parent_) {
        std::erase(parent_->children_, this);
        InvalidateParentLayout();
    }
}

// A node without a name adds neither text nor slash: "Canvas", an unnamed node and "Text" give
// "Canvas/Text".
QString Node::Path() const {
    const QString above = parent_ ? parent_->Path() : QString();
    return above.isEmpty() || Name().isEmpty() ? above + Name() : above + u'/' + Name();
}

// Only the Qt parents are set here; the item change that follows updates parent_ and children_. A
// null parent takes the node out of the tree but leaves its QObject owner as it was.
void Node::SetParent(Node* parent) {
    if (parent)
        setParent(parent);
    setParentItem(parent);
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A destroyed node has left our tree already; only its deletion is to come.
    if (change != ItemParentHasChanged || doomed_)
        return;
    // The old parent must be told before parent_ is overwritten, as the layout to redo is found
    // through it.
    if (parent_) {
        std::erase(parent_->children_, this);
        InvalidateParentLayout();
    }
    parent_ = qobject_cast<Node*>(data.item);
    if (parent_)
        parent_->children_.push_back(this);
    // The stage judges again what covers it, where it is now.
    SetCovered(false);
    InvalidateParentLayout();
    Place();
    RefreshShown();
}

void Node::componentComplete() {
    QQuickItem::componentComplete();
    ApplyInsets();
    InvalidateLayout();
    // The list is copied because Attach runs Awake, which may add children to this node.
    for (QObject* child : QObjectList(children())) {
        if (auto* component = qobject_cast<NodeComponent*>(child))
            Attach(component);
    }
}

int Node::SiblingIndex() const {
    return parent_ ? int(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

// The index counts among the other siblings, since the node is taken out first. With A, B, C,
// moving A to 1 leaves B, C, stacks A before C and gives B, A, C; an index of 2 or more puts it
// last. Qt's stacking and children_ must change together, or drawing and layout would disagree on
// the order.
void Node::SetSiblingIndex(int index) {
    if (!parent_ || parent_->ChildCount() < 2)
        return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    index = std::clamp(index, 0, int(siblings.size()));
    index < int(siblings.size()) ? stackBefore(siblings[index]) : stackAfter(siblings.back());
    siblings.insert(siblings.begin() + index, this);
    InvalidateParentLayout();
}

void Node::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::Child(QStringView name) const {
    const auto found = std::ranges::find_if(children_, [&](Node* child) { return child->Name() == name; });
    return found != children_.end() ? *found : nullptr;
}

// The search goes level by level and commits to the first node that bears the name. For
// "Panel/Text", if that Panel holds no Text the result is null, even when a deeper Panel has one.
Node* Node::FindNode(const QString& path) const {
    const qsizetype slash = path.indexOf(u'/');
    const QStringView name = QStringView(path).left(slash < 0 ? path.size() : slash);
    std::vector<Node*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->Name() == name)
            return slash < 0 ? node : node->FindNode(path.sliced(slash + 1));
        queue.insert(queue.end(), node->children_.begin(), node->children_.end());
    }
    return nullptr;
}

void Node::ReportMissing(const QString& path) const {
    qFatal("The template \"%s\" has no part \"%s\" of the expected type", qPrintable(Path()),
           qPrintable(path));
}

void Node::Destroy() {
    StopRoutines();
    // It leaves our tree now and Qt's when it is deleted, where each item lets go of the window as it goes
    // rather than in a walk of the whole subtree now. Until then it is hidden.
    doomed_ = true;
    ApplyVisibility();
    if (parent_) {
        std::erase(parent_->children_, this);
        InvalidateParentLayout();
        if (parent_->scroller_)
            parent_->scroller_->InvalidateLayout();
        // Without a parent, RefreshShown below finds the node not shown and disables the
        // components of the whole subtree.
        parent_ = nullptr;
    }
    RefreshShown();
    FrameLoop::Current().DeleteAtEndOfFrame(this);
}

// The loop ends because Destroy takes each child out of children_ at once, though its deletion
// comes later.
void Node::DestroyChildren() {
    while (!children_.empty())
        children_.back()->Destroy();
}

void Node::StopRoutines() {
    for (NodeComponent* component : components_)
        component->StopAllRoutines();
    for (Node* child : children_)
        child->StopRoutines();
}

void Node::SetActive(bool active) {
    if (std::exchange(active_, active) == active)
        return;
    ApplyVisibility();
    InvalidateParentLayout();
    RefreshShown();
}

// Children go first: when an inactive branch is switched on, they stay unshown until this node is
// activated, and then one pass shows them all.
void Node::SetActiveRecursively(bool active) {
    for (Node* child : Children())
        child->SetActiveRecursively(active);
    SetActive(active);
}

// Culling changes only what is drawn. shown_ stays as it is, so components remain enabled.
void Node::SetCulled(bool culled) {
    if (std::exchange(culled_, culled) != culled)
        ApplyVisibility();
}

bool Node::IsCovered() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->covered_)
            return true;
    }
    return false;
}

void Node::SetCovered(bool covered) {
    if (std::exchange(covered_, covered) != covered)
        ApplyVisibility();
}

void Node::ApplyVisibility() {
    setVisible(active_ && !culled_ && !covered_ && !doomed_);
}

// A node's state depends on its own flag and its parent's state alone, so when it has not changed
// the subtree needs no visit. The signal comes last, once components and descendants are up to
// date.
void Node::RefreshShown() {
    const bool shown = active_ && (isWorld_ || (parent_ && parent_->shown_));
    if (std::exchange(shown_, shown) == shown)
        return;
    for (NodeComponent* component : std::vector(components_))
        component->SetEnabled(shown_ && component->attached_);
    for (Node* child : Children())
        child->RefreshShown();
    emit shownChanged(shown_);
}

// The host is set before Awake so that the component can use its node there. It is enabled only
// after Awake, and only if the node is shown.
void Node::Attach(NodeComponent* component) {
    component->setParent(this);
    component->host_ = this;
    component->attached_ = true;
    components_.push_back(component);
    component->Awake();
    component->SetEnabled(shown_);
}

void Node::Detach(NodeComponent* component) {
    std::erase(components_, component);
    component->attached_ = false;
    RemoveListeners(component);
}

void Node::On(Pointer kind, const QObject* owner, Callback<const PointerEvent&> listener) {
    listeners_.push_back({kind, owner, std::move(listener)});
}

void Node::OnClick(const QObject* owner, Action action) {
    On(Pointer::Click, owner, [action = std::move(action)](const PointerEvent&) { Run(action); });
}

// Listeners whose owner has died are dropped on the same occasion.
void Node::RemoveListeners(const QObject* owner) {
    std::erase_if(listeners_,
                  [&](const Listener& listener) { return !listener.owner || listener.owner == owner; });
}

bool Node::Listens(Pointer kind) const {
    return std::ranges::any_of(listeners_, [&](const Listener& l) { return l.kind == kind && l.owner; });
}

void Node::Emit(Pointer kind, const PointerEvent& event) {
    // The copy lets a callback add or remove listeners. One removed meanwhile is still called if
    // its owner lives; one whose owner has died is skipped.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.kind == kind && listener.owner)
            listener.callback(event);
    }
}

QString Node::AccessibleName() const {
    // The source is emptied as it is called, so it runs once and later reads get the stored name.
    if (accessibleNameSource_)
        accessibleName_ = std::exchange(accessibleNameSource_, {})();
    return accessibleName_;
}

void Node::SetAccessibleName(const QString& name) {
    accessibleName_ = name;
    accessibleNameSource_ = {};
}

void Node::SetAccessibleNameSource(std::function<QString()> source) {
    accessibleName_.clear();
    accessibleNameSource_ = std::move(source);
}

bool Node::TakesPointerAt(QPointF itemPoint) const {
    return (blocksPointer_ || !listeners_.empty()) && boundingRect().contains(itemPoint);
}

bool Node::TakesDrag(DragAxis direction) const {
    return dragAxis_ == DragAxis::Any || dragAxis_ == direction;
}

// At each node components are asked before the controller, and a match by name suffices, whatever
// its parameters.
QObject* Node::FindHandlerOwner(const QString& handler) const {
    const QByteArray name = handler.toLatin1();
    for (const Node* node = this; node; node = node->parent_) {
        for (NodeComponent* component : node->components_) {
            if (FindMethod(component, name).isValid())
                return component;
        }
        if (FindMethod(node->controller_, name).isValid())
            return node->controller_;
    }
    return nullptr;
}

void Node::CallHandler(const QString& handler, const QVariant& argument) const {
    // An earlier listener of the same tap may have destroyed the screen.
    if (handler.isEmpty() || !World()->isWorld_)
        return;
    QObject* owner = FindHandlerOwner(handler);
    const QByteArray name = handler.toLatin1();
    // The form with one parameter is preferred. The number 3 reaches a handler that takes a
    // QString as "3"; if the conversion fails, or no argument was given, the form without
    // parameters is tried next.
    if (const QMetaMethod method = FindMethod(owner, name, 1); method.isValid() && argument.isValid()) {
        if (QVariant value = argument; value.convert(method.parameterMetaType(0))) {
            method.invoke(owner, QGenericArgument(value.typeName(), value.constData()));
            return;
        }
    }
    if (const QMetaMethod method = FindMethod(owner, name, 0); method.isValid())
        method.invoke(owner);
    else
        qWarning("%s: nothing handles \"%s\"", qPrintable(Path()), name.constData());
}

} // namespace fablewick
