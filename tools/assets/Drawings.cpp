#include "tools/assets/Drawings.h"

#include "platform/storage/Files.h"
#include "tools/BookSource.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace fablewick::pack {
namespace {

constexpr int DeepestPlacing = 8;

template <class Replacement>
QString ReplaceEach(const QString& text, const QRegularExpression& pattern, Replacement replacement) {
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += replacement(match);
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

/// Takes an attribute out of a tag's attributes and returns its value.
QString TakeAttribute(QString& attributes, const QString& name) {
    const qsizetype start = attributes.indexOf(name + "=\"");
    if (start < 0)
        return {};
    QString value = attributes.mid(start).section('"', 1, 1);
    attributes.remove(start, name.size() + value.size() + 3);
    return value;
}

} // namespace

Result<QByteArray> ReadSource(const QDir& sources, const QString& file) {
    if (!sources.exists(file))
        return Error{file + ": no such file"};
    auto bytes = ReadFile(sources.filePath(file));
    if (!bytes)
        return Error{file + ": " + bytes.Message()};
    return bytes;
}

Drawings::Drawings(const QDir& sources, Problems& problems) : sources_(sources), problems_(problems) {
    for (const QString& name : QDir(sources_.filePath("palettes")).entryList({"*.json"}, QDir::Files)) {
        const QString file = "palettes/" + name;
        const auto object = ReadObject(sources_, file, problems_);
        if (!object)
            continue;
        for (auto& [palette, colours] :
             problems_.Take(file, Json::FromValue<std::map<QString, Substitutions>>(*object))) {
            if (!palettes_.emplace(palette, std::move(colours)).second)
                problems_.Add(file, "the palette " + palette + " exists already");
        }
    }
}

std::optional<QString> Drawings::Compose(const QString& file, const QStringList& palettes,
                                         const Substitutions& texts, const RecipePlace& recipe) {
    placed_ = 0;
    recipe_ = &recipe;
    const qsizetype faults = problems_.Count();
    QString svg = Expand(file, {}, palettes, 0, {});
    recipe_ = nullptr;
    if (problems_.Count() > faults)
        return std::nullopt;
    for (const auto& [key, text] : texts)
        svg.replace('{' + key + '}', text.toHtmlEscaped());
    return svg;
}

QString Drawings::Expand(const QString& file, Substitutions colours, const QStringList& palettes, int depth,
                         const QString& placedAt) {
    static const QRegularExpression colour("#[0-9A-Fa-f]{6}\\b");
    static const QRegularExpression placing(R"(<use\s([^>]*\bhref="[^"#]+\.svg"[^>]*)/>)");
    if (depth > DeepestPlacing) {
        Complain(placedAt, file + " places itself");
        return {};
    }
    for (const QString& name : palettes) {
        if (!palettes_.contains(name)) {
            Complain(placedAt, "unknown palette " + name);
            continue;
        }
        for (const auto& [from, to] : palettes_.at(name))
            colours[from.toUpper()] = to;
    }

    read_.insert(QDir::cleanPath(file));
    const auto bytes = ReadSource(sources_, file);
    if (!bytes) {
        Complain(placedAt, bytes.Message());
        return {};
    }
    QString svg = QString::fromUtf8(*bytes);
    svg = ReplaceEach(svg, colour, [&](const auto& match) {
        const auto found = colours.find(match.captured().toUpper());
        return found != colours.end() ? found->second : match.captured();
    });
    return ReplaceEach(svg, placing, [&](const auto& match) {
        QString attributes = match.captured(1);
        const QString placed = TakeAttribute(attributes, "href");
        const QStringList own = TakeAttribute(attributes, "data-palette").split(' ', Qt::SkipEmptyParts);
        const QString line = QString::number(QStringView(svg).first(match.capturedStart()).count('\n') + 1);
        return Place(Expand(placed, colours, own, depth + 1, file + ':' + line), attributes);
    });
}

/// A fault of the recipe's own drawing is the recipe's; one further in is where the drawing is placed.
void Drawings::Complain(const QString& placedAt, const QString& what) {
    if (placedAt.isEmpty())
        problems_.Add((*recipe_)(), what);
    else
        problems_.Add(placedAt, what + " (drawn for the recipe at " + (*recipe_)() + ')');
}

/// The drawing's contents as a group, with ids that clash with no other's.
QString Drawings::Place(const QString& svg, const QString& attributes) {
    static const QRegularExpression id(R"((\bid="|url\(#|href="#))");
    const qsizetype start = svg.indexOf('>', svg.indexOf("<svg")) + 1;
    QString contents = svg.mid(start, svg.lastIndexOf("</svg>") - start);
    contents.replace(id, "\\1p" + QString::number(++placed_) + '-');
    return "<g " + attributes + '>' + contents + "</g>";
}

Result<QImage> Rasterise(const QStringList& layers, const QStringList& names, double scale) {
    QImage picture;
    for (qsizetype i = 0; i < layers.size(); ++i) {
        QSvgRenderer renderer(layers[i].toUtf8());
        if (renderer.isValid() && picture.isNull()) {
            picture = QImage(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
        }
        if (!renderer.isValid() || picture.isNull())
            return Error{names.value(i) + ": not a usable drawing"};
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(renderer.defaultSize()) * scale));
    }
    return picture;
}

} // namespace fablewick::pack
