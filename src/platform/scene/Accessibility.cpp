/*
 * Presents the stage to assistive technology as a two-level tree: the window, and under it the
 * visible controls that have a name. Once InterfaceFor is registered, Qt calls it when it needs an
 * object's interface, and it chooses a wrapper by the object's class. The wrappers keep no copy of
 * the scene: the stage walks its nodes again for every query about its children, and a control
 * reads its node at the moment of asking. Actions go back into the scene through Button::Activate
 * and InputField::Focus, which taps use too.
 */
#include "platform/scene/Accessibility.h"

#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/scene/Stage.h"

#include <QAccessibleObject>
#include <QGuiApplication>

namespace fablewick {
namespace {

// Toggle is tested before Button because it derives from it and would otherwise be reported as a
// plain button. Null and all other classes give NoRole, which keeps them out of the tree.
QAccessible::Role RoleOf(const QObject* object) {
    if (qobject_cast<const Toggle*>(object))
        return QAccessible::CheckBox;
    if (qobject_cast<const Button*>(object))
        return QAccessible::Button;
    if (qobject_cast<const InputField*>(object))
        return QAccessible::EditableText;
    return qobject_cast<const Label*>(object) ? QAccessible::StaticText : QAccessible::NoRole;
}

// Goes depth first, parents before children, and this order gives the controls their child
// indexes. A hidden node ends the walk for its whole subtree, while a visible one without a role
// or name is skipped but its children are still visited.
void CollectControls(Node& node, QList<QObject*>& controls) {
    if (!node.isVisible())
        return;
    if (RoleOf(&node) != QAccessible::NoRole && !node.AccessibleName().isEmpty())
        controls += &node;
    for (Node* child : node.Children())
        CollectControls(*child, controls);
}

class AccessibleControl : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit AccessibleControl(Node* node) : QAccessibleObject(node), node_(*node) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override { return node_.window(); }
    QAccessible::Role role() const override { return RoleOf(&node_); }

    QRect rect() const override {
        const QRect place = node_.mapRectToScene(node_.boundingRect()).toRect();
        // Qt expects screen coordinates: a node at (10, 20) in a window at (100, 50) is reported
        // at (110, 70). Without a window there is no place to give.
        return window() ? place.translated(window()->position()) : QRect();
    }

    QString text(QAccessible::Text kind) const override {
        if (const auto* field = qobject_cast<InputField*>(&node_); field && kind == QAccessible::Value)
            return field->Text();
        return kind == QAccessible::Name ? node_.AccessibleName() : QString();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        // Both flags are read by property name, so no cast is needed: a node that lacks the
        // property counts as unchecked and enabled.
        state.checked = node_.property("isOn").toBool();
        state.disabled = node_.property("interactable") == false;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the action interface is a second base at its own address, and a void
        // pointer to the whole object would be misread.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return role() == QAccessible::StaticText ? QStringList() : QStringList(pressAction());
    }

    // There is one action, so its name is not looked at. A toggle is a Button and flips here, and
    // a button that is off ignores the call.
    void doAction(const QString&) override {
        if (auto* button = qobject_cast<Button*>(&node_))
            button->Activate();
        else if (auto* field = qobject_cast<InputField*>(&node_))
            field->Focus();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Node& node_;
};

class AccessibleStage : public QAccessibleObject {
public:
    explicit AccessibleStage(Stage* stage) : QAccessibleObject(stage), stage_(*stage) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int index) const override {
        // An index out of range yields a null object, and so a null interface.
        return QAccessible::queryAccessibleInterface(Controls().value(index));
    }
    int childCount() const override { return int(Controls().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(Controls().indexOf(child->object()));
    }
    QWindow* window() const override { return &stage_; }
    QRect rect() const override { return stage_.geometry(); }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? stage_.title() : "";
    }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override { return {}; }

private:
    QList<QObject*> Controls() const {
        QList<QObject*> controls;
        CollectControls(stage_.World(), controls);
        return controls;
    }

    Stage& stage_;
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
    if (auto* stage = qobject_cast<Stage*>(object))
        return new AccessibleStage(stage);
    // The cast holds because only Node classes have a role. Qt takes ownership of the returned
    // interface.
    return RoleOf(object) != QAccessible::NoRole ? new AccessibleControl(static_cast<Node*>(object))
                                                 : nullptr;
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(InterfaceFor);
}

} // namespace fablewick
