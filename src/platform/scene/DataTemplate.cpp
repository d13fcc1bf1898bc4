#include "platform/scene/DataTemplate.h"

#include "platform/base/Format.h"
#include "platform/base/OutsideText.h"
#include "platform/json/Json.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutGroup.h"
#include "platform/scene/ScrollArea.h"
#include "platform/scene/Stage.h"

#include <QMetaProperty>

namespace fablewick {
namespace {

constexpr int MostNodes = 2000;
constexpr double LargestNumber = 10'000;

// What a template may make the renderer hold. Each picture and label is painted into pixels of its own at
// the size shown, so the area that they cover, counted in screens, is the memory that they take when all
// are shown: a phone's screen of 1080 by 1920 pixels takes 8 MB. The sample book's template covers up to
// 40 screens on the tallest phone, since each of its five windows has a shade twice the screen's size.
// A hundred leaves room for more windows and keeps the worst case under a gigabyte.
constexpr qreal ScreenArea = Stage::ReferenceWidth * Stage::ReferenceHeight;

template <class T>
QObject* New() {
    return new T;
}

const std::map<QString, QObject* (*)()> Types = {
    {"Node", New<Node>},
    {"Picture", New<Picture>},
    {"Label", New<Label>},
    {"Button", New<Button>},
    {"Toggle", New<Toggle>},
    {"InputField", New<InputField>},
    {"ScrollArea", New<ScrollArea>},
    {"Mask", New<Mask>},
    {"VerticalLayout", New<VerticalLayout>},
    {"HorizontalLayout", New<HorizontalLayout>},
    {"GridLayout", New<GridLayout>},
};

/// Looks and layout only. Handlers are left out on purpose: they would let data call code.
const QStringList Properties =
    QString(
        "name active pin anchorMin anchorMax pivot at size insets localScale localRotation opacity fitWidth "
        "fitHeight minSize maxSize ignoreLayout flex blocksPointer color colorEnd sprite fit slice "
        "sliceScale "
        "radius borderWidth borderColor fillAmount fillFrom drawn text rich font fontSize bold italic "
        "letterSpacing lineSpacing align wrap overflow outlineColor outlineWidth isOn multiLine "
        "characterLimit "
        "textColor centered padding horizontal vertical spacing fill")
        .split(u' ');

std::optional<QList<qreal>> Numbers(const Json::Value& value, qsizetype count) {
    const auto read = Json::FromValue<std::vector<double>>(count == 1 ? Json::Array{value} : value);
    const auto sane = [](double number) { return std::abs(number) <= LargestNumber; };
    if (!read || qsizetype(read->size()) != count || !std::ranges::all_of(*read, sane))
        return std::nullopt;
    return QList<qreal>(read->begin(), read->end());
}

/// How much larger than its units a node is painted: Graphic counts every enlargement up to the world.
qreal Enlargement(const Node& node) {
    return std::max({1.0, std::abs(node.LocalScale().x()), std::abs(node.LocalScale().y())});
}

/// The area that the pictures and labels of a subtree cover, in units of the world. Hidden ones count
/// too, since the screen may show them later.
qreal DrawnArea(const Node& node, qreal enlargement) {
    enlargement *= Enlargement(node);
    qreal area =
        qobject_cast<const Graphic*>(&node) ? node.Width() * node.Height() * enlargement * enlargement : 0;
    for (const Node* child : node.Children())
        area += DrawnArea(*child, enlargement);
    return area;
}

Status CheckDrawnArea(const Node& root) {
    qreal enlargement = 1;
    for (const Node* above = root.Parent(); above && above->Parent(); above = above->Parent())
        enlargement *= Enlargement(*above);
    Node::RebuildLayouts();
    const qreal screens = DrawnArea(root, enlargement) / ScreenArea;
    if (!(screens <= MostTemplateScreens))
        return Error{Format("The template draws {0} screens of pictures, more than the {1} that it may",
                            std::round(screens), MostTemplateScreens)};
    return {};
}

QVariant ColorValue(const QString& text) {
    const QColor color =
        QColor::fromString(text.size() == 9 ? u'#' + text.last(2) + text.sliced(1, 6) : text);
    return text.startsWith(u'#') && color.isValid() ? QVariant(color) : QVariant();
}

class Loader {
public:
    explicit Loader(const TemplateAssets& assets) : assets_(assets) {}

    Result<std::unique_ptr<QObject>> Load(const Json::Value& json) {
        const QString typeName = Json::TextOf(Json::Member(json, "type"));
        const auto type = Types.find(typeName);
        if (type == Types.end())
            return Error{Format("The template has an unknown type \"{0}\"", typeName)};
        if (++count_ > MostNodes)
            return Error{"The template has too many nodes"};

        std::unique_ptr<QObject> object(type->second());
        auto* lifecycle = dynamic_cast<QQmlParserStatus*>(object.get());
        if (lifecycle)
            lifecycle->classBegin();
        for (const auto& member : json.get_object()) {
            const QString key = QString::fromStdString(member.key());
            Status status = key == "type"       ? Status()
                            : key == "children" ? AddChildren(*object, member.value())
                                                : Set(*object, key, member.value());
            if (!status)
                return status.Failure();
        }
        if (lifecycle)
            lifecycle->componentComplete();
        return object;
    }

private:
    Status AddChildren(QObject& object, const Json::Value& children) {
        auto* parent = qobject_cast<Node*>(&object);
        if (!parent || !children.is_array())
            return Error{"The template has \"children\" that are not a node's list"};
        for (const Json::Value& json : children.get_array()) {
            auto child = Load(json);
            if (!child)
                return child.Failure();
            if (auto* node = qobject_cast<Node*>(child->get()))
                node->SetParent(parent);
            child->release()->setParent(parent);
        }
        return {};
    }

    Status Set(QObject& object, const QString& key, const Json::Value& json) const {
        const QMetaObject* type = object.metaObject();
        const QMetaProperty property = type->property(type->indexOfProperty(key.toLatin1()));
        if (!Properties.contains(key) || !property.isValid())
            return Error{Format("The template has an unknown property \"{0}\"", key)};
        if (const QVariant value = Convert(property, json);
            !value.isValid() || !property.write(&object, value))
            return Error{Format("The template has a bad value for \"{0}\"", key)};
        return {};
    }

    QVariant Convert(const QMetaProperty& property, const Json::Value& json) const {
        const QMetaType type = property.metaType();
        if (json.is_string())
            return ConvertText(property, Json::TextOf(json));
        if (json.is_bool())
            return type.id() == QMetaType::Bool ? QVariant(json.get_bool()) : QVariant();
        if (const auto one = Numbers(json, 1);
            one && (type.id() == QMetaType::Double || type.id() == QMetaType::Int))
            return one->at(0);
        if (const auto two = Numbers(json, 2); two && type.id() == QMetaType::QPointF)
            return QPointF(two->at(0), two->at(1));
        if (const auto two = Numbers(json, 2); two && type.id() == QMetaType::QSizeF)
            return QSizeF(two->at(0), two->at(1));
        if (const auto four = Numbers(json, 4); four && type == QMetaType::fromType<QList<qreal>>())
            return QVariant::fromValue(*four);
        return {};
    }

    QVariant ConvertText(const QMetaProperty& property, const QString& text) const {
        if (property.isEnumType()) {
            const QMetaEnum names = property.enumerator();
            bool known = false;
            const int value = names.isFlag() ? names.keysToValue(text.toLatin1(), &known)
                                             : names.keyToValue(text.toLatin1(), &known);
            return known ? QVariant(value) : QVariant();
        }
        // A missing picture is left out, and a missing font is replaced by the application's own.
        if (property.metaType() == QMetaType::fromType<Sprite>())
            return QVariant::fromValue(assets_.sprite ? assets_.sprite(text) : Sprite());
        if (qstrcmp(property.name(), "font") == 0) {
            const QString family = assets_.font ? assets_.font(text) : QString();
            return !family.isEmpty() ? family : text == "serif" ? Fonts::Serif : Fonts::Sans;
        }
        if (property.typeId() == QMetaType::QColor)
            return ColorValue(text);
        if (property.typeId() != QMetaType::QString)
            return {};
        QString shown = text;
        OutsideText::Cut(shown);
        return shown;
    }

    const TemplateAssets& assets_;
    int count_ = 0;
};

} // namespace

Result<Node*> LoadDataTemplate(QByteArrayView json, Node& parent, const TemplateAssets& assets) {
    const auto tree = Json::Parse(json);
    if (!tree)
        return tree.Failure();
    auto object = Loader(assets).Load(*tree);
    if (!object)
        return object.Failure();
    if (!qobject_cast<Node*>(object->get()))
        return Error{"The template's root is not a node"};
    auto* root = static_cast<Node*>(object->release());
    root->SetParent(&parent);
    if (Status affordable = CheckDrawnArea(*root); !affordable) {
        delete root;
        return affordable.Failure();
    }
    return root;
}

} // namespace fablewick
