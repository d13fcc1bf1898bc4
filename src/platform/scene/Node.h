#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/NodeComponent.h"
#include "platform/scene/Pointer.h"

#include <QQuickItem>

#include <functional>
#include <vector>

namespace fablewick {

class NodeTransform;
class ScrollArea;

/// A named rectangle in the scene's tree.
///
/// Lengths are reference units (see Stage) and y runs upwards. The anchors are two points of the parent,
/// from (0, 0) at its lower left to (1, 1); the node's size is their distance plus `size`, and its pivot
/// lies `at` away from them. The world is the whole screen, with its origin in the centre.
/// QQuickItem's own geometry is the result of all this: use only `opacity` and `clip` of that class.
class Node : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive)
    Q_PROPERTY(Pin pin MEMBER pin_ WRITE SetPin STORED false)
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot)
    Q_PROPERTY(QPointF at READ AnchoredPosition WRITE SetAnchoredPosition)
    Q_PROPERTY(QSizeF size READ SizeDelta WRITE SetSizeDelta)
    /// Left, top, right, bottom: the distances from the anchors, on each axis that stretches.
    Q_PROPERTY(QList<qreal> insets MEMBER insets_ STORED false)
    Q_PROPERTY(QPointF localScale READ LocalScale WRITE SetLocalScale)
    Q_PROPERTY(qreal localRotation READ LocalRotation WRITE SetLocalRotation)
    Q_PROPERTY(bool fitWidth READ FitsWidth WRITE SetFitWidth)
    Q_PROPERTY(bool fitHeight READ FitsHeight WRITE SetFitHeight)
    /// Bounds of the fitted size; 0 is no bound.
    Q_PROPERTY(QSizeF minSize MEMBER minSize_)
    Q_PROPERTY(QSizeF maxSize MEMBER maxSize_)
    /// In a layout group: the node keeps its own place, or takes this share of the room left over.
    Q_PROPERTY(bool ignoreLayout MEMBER ignoreLayout_)
    Q_PROPERTY(qreal flex MEMBER flex_)
    /// The pointer stops here instead of reaching what lies behind.
    Q_PROPERTY(bool blocksPointer READ BlocksPointer WRITE SetBlocksPointer)
    Q_PROPERTY(QString accessibleName READ AccessibleName WRITE SetAccessibleName)

public:
    /// Anchors and pivot in one word. A plain node is pinned to its parent's centre.
    enum Pin {
        Center,
        Top,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        Stretch,
        TopStretch,
        MiddleStretch,
        BottomStretch,
        LeftStretch,
        CenterStretch,
        RightStretch,
    };
    Q_ENUM(Pin)

    Node();
    ~Node() override;

    // The tree. Later children are drawn over earlier ones.

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    /// The names from the canvas down to this node, for messages.
    QString Path() const;

    Node* Parent() const { return parent_; }
    /// Moves the node, keeping its local values. The parent owns it.
    void SetParent(Node* parent);
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Node*> Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    template <std::derived_from<Node> T = Node>
    T* AddChild(const QString& name) {
        auto* child = new T;
        child->SetName(name);
        child->SetParent(this);
        return child;
    }

    /// The first direct child of that name, or null.
    Node* Child(QStringView name) const;
    /// Follows "Panel/Text", taking for each name the nearest descendant that bears it. Null when absent.
    template <class T = Node>
    T* Find(const QString& path) const {
        return dynamic_cast<T*>(FindNode(path));
    }
    /// As Find, for parts that a built-in template is known to have: a missing one ends the program.
    template <class T = Node>
    T* Require(const QString& path) const {
        T* found = Find<T>(path);
        if (!found)
            ReportMissing(path);
        return found;
    }

    /// Copies the subtree with its properties, components and template handlers, under the given parent
    /// (or its own). Listeners added in code and bindings of the template are not copied.
    Node* Clone(Node* parent = nullptr) const;
    /// Takes the subtree off the screen and stops its routines now; deletes it at the end of the frame.
    void Destroy();
    void DestroyChildren();

    bool IsActive() const { return active_; }
    /// Active, and so is every ancestor up to the stage.
    bool IsShown() const { return shown_; }
    /// Shown, and drawn now: neither out of its list's sight nor behind an opaque screen. What only moves
    /// while it is seen keeps the screen from drawing frames that nobody sees.
    bool IsSeen() const { return shown_ && isVisible(); }
    /// It, or an ancestor, lies behind an opaque screen.
    bool IsCovered() const;
    void SetActive(bool active);
    void SetActiveRecursively(bool active);

    // Geometry.

    void SetPin(Pin pin);
    QPointF AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(QPointF anchor);
    QPointF AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(QPointF anchor);
    QPointF Pivot() const { return pivot_; }
    void SetPivot(QPointF pivot);

    QPointF AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(QPointF position);
    /// The pivot, measured from the parent's pivot.
    QPointF LocalPosition() const;
    void SetLocalPosition(QPointF position);
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);
    /// A world point, measured from this node's pivot in its own units.
    QPointF FromWorld(QPointF point) const;

    QSizeF SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(QSizeF size);
    /// The size as laid out, whatever the anchors.
    QSizeF Size() const { return size(); }
    qreal Width() const { return width(); }
    qreal Height() const { return height(); }
    void SetSize(QSizeF size);
    void SetWidth(qreal width) { SetSize({width, Height()}); }
    void SetHeight(qreal height) { SetSize({Width(), height}); }

    /// The lower-left corner from the lower anchor, and the upper-right one from the upper anchor.
    QPointF OffsetMin() const;
    QPointF OffsetMax() const;
    void SetOffsets(QPointF min, QPointF max);

    QPointF LocalScale() const { return scale_; }
    void SetLocalScale(QPointF scale);
    void SetScale(qreal scale) { SetLocalScale({scale, scale}); }
    /// Degrees, anticlockwise.
    qreal LocalRotation() const { return rotation_; }
    void SetLocalRotation(qreal degrees);

    // Layout. Fitted sizes and layout groups settle by themselves before anything is drawn.

    bool FitsWidth() const { return fitWidth_; }
    void SetFitWidth(bool fit);
    bool FitsHeight() const { return fitHeight_; }
    void SetFitHeight(bool fit);
    QSizeF MaxSize() const { return maxSize_; }
    void SetMaxSize(QSizeF size);
    bool IgnoresLayout() const { return ignoreLayout_; }
    qreal Flex() const { return flex_; }

    virtual qreal PreferredWidth() const;
    /// At the present width.
    virtual qreal PreferredHeight() const;
    void InvalidateLayout();
    /// Settles all layout now, for code that needs to read sizes in the same frame.
    static void RebuildLayouts();

    // Components.

    template <std::derived_from<NodeComponent> T, class... Args>
    T* AddComponent(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (NodeComponent* component : components_) {
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }
    template <class T>
    T* EnsureComponent() {
        T* existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // Input.

    /// Listens for as long as the owner lives.
    void On(Pointer kind, const QObject* owner, Callback<const PointerEvent&> listener);
    void OnClick(const QObject* owner, Action action);
    void RemoveListeners(const QObject* owner);
    void SetDragAxis(DragAxis axis) { dragAxis_ = axis; }
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

    /// The object whose Q_INVOKABLE operations the handlers named in this subtree call.
    void SetController(QObject* controller) { controller_ = controller; }
    /// The nearest controller or component, from here upwards, that has an operation of that name.
    QObject* FindHandlerOwner(const QString& handler) const;
    /// Calls that operation, with the argument when one is given. An empty name does nothing.
    void CallHandler(const QString& handler, const QVariant& argument = {}) const;

    virtual QString AccessibleName() const;
    void SetAccessibleName(const QString& name);
    /// For a name that costs a read to find, as on each of many tiles: it is found when first asked for.
    void SetAccessibleNameSource(std::function<QString()> source);

signals:
    void shownChanged(bool shown);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    virtual bool TakesPointerAt(QPointF itemPoint) const;
    virtual bool TakesDrag(DragAxis direction) const;
    /// After the node has been fitted and its children arranged.
    virtual void AfterLayout() {}
    /// Takes over the stored properties of a node of the same class, for Clone, which places the copy
    /// afterwards. A class that declares properties sets its fields here, after its base, with what
    /// their setters would do to a node that is not yet placed or shown.
    virtual void CopyFrom(const Node& source, const CloneParts& parts);

private:
    friend class LayoutGroup;
    friend class NodeComponent;
    friend class PointerRouter;
    friend class ScrollArea;
    friend class Stage;

    struct Listener {
        Pointer kind;
        QPointer<const QObject> owner;
        Callback<const PointerEvent&> callback;
    };

    Node* FindNode(const QString& path) const;
    [[noreturn]] void ReportMissing(const QString& path) const;
    const Node* World() const;

    void Attach(NodeComponent* component);
    void Detach(NodeComponent* component);
    void RefreshShown();
    void StopRoutines();

    void Place();
    void ApplyInsets();
    void ApplyTransform();
    void InvalidateParentLayout();
    void SettleLayout();
    void SetCulled(bool culled);
    void SetCovered(bool covered);
    void ApplyVisibility();

    bool Listens(Pointer kind) const;
    void Emit(Pointer kind, const PointerEvent& event);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<NodeComponent*> components_;
    std::vector<Listener> listeners_;
    QPointer<QObject> controller_;
    NodeTransform* transform_ = nullptr;
    /// On the content of a scroll area: that area, which judges each child where it is placed.
    ScrollArea* scroller_ = nullptr;
    mutable QString accessibleName_;
    mutable std::function<QString()> accessibleNameSource_;

    Pin pin_ = Center;
    QPointF anchorMin_{0.5, 0.5};
    QPointF anchorMax_{0.5, 0.5};
    QPointF pivot_{0.5, 0.5};
    QPointF anchoredPosition_;
    QSizeF sizeDelta_{0, 0};
    QList<qreal> insets_;
    QPointF scale_{1, 1};
    qreal rotation_ = 0;
    QSizeF minSize_{0, 0};
    QSizeF maxSize_{0, 0};
    qreal flex_ = 0;
    DragAxis dragAxis_ = DragAxis::Any;

    bool active_ = true;
    bool shown_ = false;
    bool isWorld_ = false;
    bool culled_ = false;
    bool covered_ = false;
    bool doomed_ = false;
    bool pivotGiven_ = false;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
    bool ignoreLayout_ = false;
    bool layoutDue_ = false;
    bool blocksPointer_ = false;
};

} // namespace fablewick
