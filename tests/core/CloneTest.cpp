/*
 * Clones nodes, with their children and components, and compares each copy with its original. For
 * the stored properties, Vary fills an original with unusual values, Clone copies it, and
 * ExpectAlike reads both sides through the meta-object. Parts that a property points to are named
 * after that property, which is how the comparison finds the matching part in the copy. Two
 * further cases cover references into and out of the copied subtree, and the size, place and
 * pixels of a copy on the screen.
 */
#include "core/texts/LocalizedText.h"
#include "core/theme/ThembleItem.h"
#include "core/theme/ThemeController.h"
#include "core/widgets/ButtonAnimations.h"
#include "core/widgets/LayoutHelpers.h"
#include "core/widgets/OnClickNotDrug.h"
#include "core/widgets/PopIn.h"
#include "core/widgets/PopupLayout.h"
#include "core/widgets/PressBookAnim.h"
#include "core/widgets/Spinners.h"
#include "economy/ads/RadialFill.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/LayoutGroup.h"
#include "platform/scene/ScrollArea.h"
#include "tests/support/SceneTest.h"

#include <QMetaProperty>

namespace fablewick {
namespace {

// A copy of a subtree sets each class's fields in code of that class. These cases give every stored
// property of every type that a template may name a value of its own, and read them back through the
// meta-object, so that a property that its class forgets to copy is found.

template <class... T>
struct Types {};

// The types that a template may name, as the QML module lists them, but for those that need parts of a
// particular template and declare no properties.
using NodeTypes = Types<Node, Picture, Label, Button, Toggle, InputField, ScrollArea, Mask, RadialFill>;
using ComponentTypes =
    Types<VerticalLayout, HorizontalLayout, GridLayout, LocalizedText, ThembleItem, Button3States,
          ButtonScaleStates, ButtonPressAnim, BounceButtonAnim, PressBookAnim, OnClickNotDrug, PopIn, Rotate,
          RotateCube, LightLoadingIconRotater, BasePopupLayout, NotificationLayout, OneLineTextAlign,
          MyContentSizeFitter, MyContentSizeFitterV2, MyEnvelopeParent, MyLayoutElement, CustomSafeArea,
          SafeRect, SizeBy, EnableMenu>;

class Cloning : public SceneTest {
protected:
    // Always answers false, so the theme under test does not depend on the settings of the
    // machine.
    struct LightTheme : INativeTheme {
        bool IsDakModeSet() const override { return false; }
    };
    const ThemeController themes{std::make_unique<LightTheme>()};

    /// Gives each stored property of the object a value that differs from what it has. A reference to
    /// a node goes to a new child of `host`, named after the property.
    void Vary(QObject& object, Node& host, int firstProperty) {
        const QMetaObject& type = *object.metaObject();
        for (int i = firstProperty; i < type.propertyCount(); ++i) {
            // Properties that are not stored or cannot be written are passed over; ExpectAlike
            // must use the same condition, or it would compare values that were never varied.
            const QMetaProperty property = type.property(i);
            if (!property.isStored() || !property.isWritable())
                continue;
            const QVariant now = property.read(&object);
            const QVariant other = Other(property, now, host);
            ASSERT_TRUE(property.write(&object, other)) << type.className() << "::" << property.name();
            // A label's accessible name is its text: that property is varied on its own.
            if (&type != &Label::staticMetaObject || property.name() != QByteArrayView("accessibleName")) {
                // Checks that the write took hold. A setter that ignored the value would leave the
                // default, and a copy that forgot the property would then look right.
                EXPECT_NE(property.read(&object), now) << type.className() << "::" << property.name();
            }
        }
    }

    static QVariant Other(const QMetaProperty& property, const QVariant& now, Node& host) {
        if (property.isEnumType()) {
            const QMetaEnum values = property.enumerator();
            // Goes through the keys from the last to the first and takes the first value that
            // differs: of 0, 1 and 2, a property at 0 gets 2, and one at 2 gets 1.
            for (int k = values.keyCount() - 1; k >= 0; --k) {
                if (values.value(k) != now.toInt())
                    return values.value(k);
            }
        }
        if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            const QMetaObject* partType = property.metaType().metaObject();
            // The part is created as the property's declared type, through its meta-type, so that
            // type must be derived from Node and be constructible without arguments.
            auto* part = static_cast<Node*>(static_cast<QObject*>(partType->metaType().create()));
            part->SetName(property.name());
            // Being a child of the host, the part is cloned along with it, so the copy's property
            // has a counterpart to point to.
            part->SetParent(&host);
            // QVariant reads the value from the address it is given; the value is the pointer
            // itself, hence &part.
            return QVariant(property.metaType(), &part);
        }
        switch (property.metaType().id()) {
        case QMetaType::Bool:
            return !now.toBool();
        case QMetaType::Int:
            return now.toInt() + 3;
        case QMetaType::Double:
        case QMetaType::Float:
            // 0 gives 0.25 and 1 gives 0.75, so a value between 0 and 1 stays there. Only 0.5 maps
            // to itself, and the check in Vary would report that.
            return now.toDouble() / 2 + 0.25;
        case QMetaType::QString:
            return QString("copied");
        case QMetaType::QPointF:
            return now.toPointF() + QPointF(0.25, 0.5);
        case QMetaType::QSizeF:
            return now.toSizeF() + QSizeF(3, 4);
        case QMetaType::QRectF:
            return QRectF(1, 2, 3, 4);
        case QMetaType::QColor:
            return QColor(10, 20, 30, 40);
        case QMetaType::QVariant:
            return QVariant::fromValue(QVariant(42));
        default:
            break;
        }
        // These two types have no constant id that could serve as a case label, so they are
        // compared by meta-type after the switch.
        if (property.metaType() == QMetaType::fromType<QList<qreal>>())
            return QVariant::fromValue(QList<qreal>{1, 2, 3, 4});
        if (property.metaType() == QMetaType::fromType<Sprite>()) {
            QImage pixels(2, 2, QImage::Format_ARGB32);
            pixels.fill(Qt::red);
            return QVariant::fromValue(Sprite(pixels));
        }
        // A property of a type not handled above fails the test until a value for it is added
        // here.
        ADD_FAILURE() << "No other value for a " << property.typeName() << " in " << property.name();
        return now;
    }

    /// Each stored property of the copy reads as the original's, or as the copy of the part it names.
    static void ExpectAlike(const QObject& original, const QObject& copy, const Node& copiedHost,
                            int firstProperty) {
        const QMetaObject& type = *original.metaObject();
        // The copy must be of the very same class; one made as a base class would lack the
        // properties that the loop reads.
        ASSERT_EQ(copy.metaObject(), &type);
        for (int i = firstProperty; i < type.propertyCount(); ++i) {
            const QMetaProperty property = type.property(i);
            if (!property.isStored() || !property.isWritable())
                continue;
            QVariant expected = property.read(&original);
            if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                // The copy has to point to its own part, not to the original's, so the expected
                // value is looked up by name among the copied host's children.
                QObject* part = copiedHost.Child(QString(property.name()));
                ASSERT_NE(part, nullptr) << property.name();
                expected = QVariant(property.metaType(), &part);
            }
            EXPECT_EQ(property.read(&copy), expected) << type.className() << "::" << property.name();
        }
    }

    template <class T>
    void ExpectNodeCopied() {
        SCOPED_TRACE(T::staticMetaObject.className());
        T& original = Add<T>(canvas, "Original", {120, 40});
        // The node is its own host, so the parts become its children. Counting starts behind the
        // properties of QQuickItem, which leaves those that the node classes declare.
        Vary(original, original, QQuickItem::staticMetaObject.propertyCount());
        const Node* copy = original.Clone();
        ASSERT_NE(copy, nullptr);
        ExpectAlike(original, *copy, *copy, QQuickItem::staticMetaObject.propertyCount());
    }

    template <class T>
    void ExpectComponentCopied() {
        SCOPED_TRACE(T::staticMetaObject.className());
        auto& host = Add<Label>(canvas, "Host", {120, 40});
        auto& original = *host.AddComponent<T>();
        // A component is varied from property 0 on, and its parts hang on the host, because the
        // host is what gets cloned.
        Vary(original, host, 0);
        const Node* copy = host.Clone();
        const auto* twin = copy->GetComponent<T>();
        ASSERT_NE(twin, nullptr);
        ExpectAlike(original, *twin, *copy, 0);
    }
};

TEST_F(Cloning, ACopyTakesEveryStoredPropertyOfEveryNodeAndComponent) {
    // The empty Types value only lets the lambda deduce the list, and the fold runs the check once
    // per type. A type added to either list above is therefore covered with no further code.
    [this]<class... T>(Types<T...>) { (ExpectNodeCopied<T>(), ...); }(NodeTypes{});
    [this]<class... T>(Types<T...>) { (ExpectComponentCopied<T>(), ...); }(ComponentTypes{});
}

TEST_F(Cloning, AComponentsCopyNamesTheCopiedPartsAndKeepsThoseOutsideTheCopy) {
    auto& outside = Add<Picture>(canvas, "Outside", {20, 20});
    auto& host = Add<Node>(canvas, "Tile", {120, 40});
    auto& tile = *host.AddComponent<PressBookAnim>();
    tile.CoverImg = &Add<Picture>(host, "Cover", {20, 20});
    // The label lies one level deeper, inside the cover, so the reference has to be found in the
    // whole copied subtree and not just among the host's children.
    tile.ProgressLabel = &Add<Label>(*tile.CoverImg, "Progress", {20, 20});
    tile.BorderImg = &outside;

    const Node* copy = host.Clone();
    const auto& twin = *copy->GetComponent<PressBookAnim>();
    EXPECT_EQ(twin.CoverImg, copy->Child(u"Cover"));
    EXPECT_EQ(twin.ProgressLabel, copy->Find("Cover/Progress"));
    EXPECT_NE(twin.ProgressLabel, tile.ProgressLabel);
    // This picture is not under the host and was not copied, so both tiles go on sharing it. The
    // reference that was never set stays null.
    EXPECT_EQ(twin.BorderImg, &outside);
    EXPECT_EQ(twin.NewLabel, nullptr);
}

TEST_F(Cloning, ACopyIsPlacedAndDrawnAsItsOriginal) {
    auto& panel = Add<Picture>(canvas, "Panel", {0, 200});
    panel.SetPin(Node::TopStretch);
    panel.SetColor(Qt::darkBlue);
    panel.SetLocalScale({0.8, 1.25});
    auto& text = Add<Label>(panel, "Text", {-40, 50}, {10, -20});
    text.SetPin(Node::Stretch);
    text.SetText("A line that wraps once it is long enough to need it");
    text.SetFitHeight(true);
    Add<Picture>(text, "Corner", {20, 20}).SetPin(Node::BottomRight);
    // A hidden node must be copied as hidden; IsShown is compared for it below.
    panel.Child(u"Text")->Child(u"Corner")->SetActive(false);
    // Lays the panel out before it is cloned; the copy gets a step of its own after it has been
    // moved.
    Step();

    Node* copy = panel.Clone();
    // The panel is 200 high and scaled by 1.25, so it covers 250; moving the copy by 257.5 keeps
    // the two from overlapping in the picture of the screen.
    copy->SetAnchoredPosition(panel.AnchoredPosition() - QPointF(0, 257.5));
    Step();
    for (const auto& [from, to] : {std::pair<const Node*, const Node*>{&panel, copy},
                                   {&text, copy->Child(u"Text")},
                                   {text.Child(u"Corner"), copy->Child(u"Text")->Child(u"Corner")}}) {
        SCOPED_TRACE(from->Name().toStdString());
        EXPECT_EQ(to->Size(), from->Size());
        // The panel's copy was moved on purpose, so its position is compared with itself here and
        // checked through the world position below. The nested nodes must keep their local
        // positions.
        EXPECT_EQ(to->LocalPosition(),
                  from->Parent() == &canvas ? to->LocalPosition() : from->LocalPosition());
        EXPECT_EQ(to->IsShown(), from->IsShown());
    }
    const QPointF moved = copy->WorldPosition() + QPointF(0, 257.5) - panel.WorldPosition();
    EXPECT_LT(moved.manhattanLength(), 1e-3);
    const QImage screen = stage.grabWindow();
    const QRect original = panel.mapRectToScene(panel.boundingRect()).toRect();
    const QRect copied = copy->mapRectToScene(copy->boundingRect()).toRect();
    // Cuts both rectangles out of one picture of the screen; a difference in size would fail this
    // as well as a difference in pixels.
    EXPECT_EQ(screen.copy(copied), screen.copy(original));
}

} // namespace
} // namespace fablewick
