/*
 * Turns SVG sources into self-contained SVG text, and draws such texts over each other into one
 * picture. Compose starts Expand, which reads and examines a drawing, recolours it, then calls
 * itself for each drawing placed inside and wraps the result in a group through Place. The fault
 * flag, the placing counter and the recipe are shared by that recursion and set anew by each
 * Compose, so calls must not overlap. Verdicts on files are kept between calls, and Rasterise uses
 * none of this state.
 */
#include "tools/assets/Drawings.h"

#include "platform/storage/Files.h"
#include "tools/BookSource.h"
#include "tools/assets/LibraryMessages.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace fablewick::pack {
namespace {

// The recipe's own drawing is depth 0, so eight levels may be placed below it. Without a limit, a
// drawing that places itself would recurse without end.
constexpr int DeepestPlacing = 8;

// Matches a self-closing use element whose href is a file ending in .svg. A reference such as
// #shape contains a # and stays as it is.
const QRegularExpression Placing(R"(<use\s([^>]*\bhref="[^"#]+\.svg"[^>]*)/>)");

// Goes over the text once and does not search the replacements again, so a palette can swap two
// colours.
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
    // For href="a.svg" the value is a.svg, and 4 + 5 + 3 = 12 characters go: the name, the value,
    // the equals sign and two quotes.
    QString value = attributes.mid(start).section('"', 1, 1);
    attributes.remove(start, name.size() + value.size() + 3);
    return value;
}

/// The line and the words of what keeps a text from being XML. An element left open is named where it
/// opens, not where a later tag fails to close it.
std::pair<qint64, QString> XmlFault(const QString& text) {
    QXmlStreamReader xml(text);
    std::vector<std::pair<QString, qint64>> open; // Each element's name and line.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            open.emplace_back(xml.name().toString(), xml.lineNumber());
        else if (token == QXmlStreamReader::EndElement)
            open.pop_back();
    }
    if (!xml.hasError())
        return {};
    static const QRegularExpression closing(R"(</([\w:.-]+)\s*>?$)");
    const auto match = closing.match(QStringView(text).first(xml.characterOffset()));
    if (open.empty() || !match.hasMatch() || match.captured(1) == open.back().first)
        return {xml.lineNumber(), xml.errorString()};
    return {open.back().second, QString("<%1> is left open, so the </%2> of line %3 does not close it")
                                    .arg(open.back().first, match.captured(1))
                                    .arg(xml.lineNumber())};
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
            // emplace leaves an existing palette alone, so the first definition stands.
            if (!palettes_.emplace(palette, std::move(colours)).second)
                problems_.Add(file, "the palette " + palette + " exists already");
        }
    }
}

std::optional<QString> Drawings::Compose(const QString& file, const QStringList& palettes,
                                         const Substitutions& texts, const RecipePlace& recipe) {
    placed_ = 0;
    recipe_ = &recipe;
    faulty_ = false;
    QString svg = Expand(file, {}, palettes, 0, {});
    recipe_ = nullptr;
    if (faulty_)
        return std::nullopt;
    // Texts go in last, so a colour code in a text is not recoloured, and placed drawings get
    // their texts too. Escaping keeps a character such as & from breaking the XML.
    for (const auto& [key, text] : texts)
        svg.replace('{' + key + '}', text.toHtmlEscaped());
    return svg;
}

QString Drawings::Expand(const QString& file, Substitutions colours, const QStringList& palettes, int depth,
                         const QString& placedAt) {
    static const QRegularExpression colour("#[0-9A-Fa-f]{6}\\b");
    if (depth > DeepestPlacing) {
        Complain(placedAt, file + " places itself");
        return {};
    }
    // colours is a copy of what the placing drawing uses. The palettes named here override it,
    // later ones winning, and the result reaches the drawings placed inside but not the siblings.
    for (const QString& name : palettes) {
        if (!palettes_.contains(name)) {
            Complain(placedAt, "unknown palette " + name);
            continue;
        }
        for (const auto& [from, to] : palettes_.at(name))
            colours[from.toUpper()] = to;
    }

    // Entered before reading, so a file that cannot be read is in Read() as well.
    read_.insert(QDir::cleanPath(file));
    const auto bytes = ReadSource(sources_, file);
    if (!bytes) {
        Complain(placedAt, bytes.Message());
        return {};
    }
    QString svg = QString::fromUtf8(*bytes);
    if (!Examine(file, svg)) {
        // Examine names the fault itself, and only the first time, but each composition that meets
        // the drawing has to fail.
        faulty_ = true;
        return {};
    }
    // Recolouring comes before placing, because placed drawings are recoloured in their own
    // Expand. In the other order, #112233 to #445566 and #445566 to #778899 would turn a placed
    // #112233 into #778899.
    svg = ReplaceEach(svg, colour, [&](const auto& match) {
        const auto found = colours.find(match.captured().toUpper());
        return found != colours.end() ? found->second : match.captured();
    });
    return ReplaceEach(svg, Placing, [&](const auto& match) {
        QString attributes = match.captured(1);
        const QString placed = TakeAttribute(attributes, "href");
        const QStringList own = TakeAttribute(attributes, "data-palette").split(' ', Qt::SkipEmptyParts);
        const QString line = QString::number(QStringView(svg).first(match.capturedStart()).count('\n') + 1);
        return Place(Expand(placed, colours, own, depth + 1, file + ':' + line), attributes);
    });
}

/// A fault of the recipe's own drawing is the recipe's; one further in is where the drawing is placed.
void Drawings::Complain(const QString& placedAt, const QString& what) {
    faulty_ = true;
    if (placedAt.isEmpty())
        problems_.Add((*recipe_)(), what);
    else
        problems_.Add(placedAt, what + " (drawn for the recipe at " + (*recipe_)() + ')');
}

bool Drawings::Examine(const QString& file, const QString& svg) {
    if (const auto known = examined_.find(file); known != examined_.end())
        return known->second;
    // The drawings that it places are examined on their own; a blank keeps the lines where they were.
    const QString alone = ReplaceEach(svg, Placing, [](const QRegularExpressionMatch& match) {
        return "<g/>" + QString(match.captured().count('\n'), '\n');
    });
    if (const auto [where, what] = XmlFault(alone); !what.isEmpty()) {
        problems_.Add(file + ':' + QString::number(where), what);
        return examined_[file] = false;
    }
    const LibraryMessages messages;
    const bool usable = QSvgRenderer(alone.toUtf8()).isValid();
    // If the library said nothing, this line keeps the failure from going unreported.
    if (!usable && messages.Lines().isEmpty())
        problems_.Add(file, "not a usable drawing");
    for (const QString& line : messages.Lines()) {
        const auto [where, what] = LibraryMessages::Placed(file, line);
        problems_.Add(where, what);
    }
    // A message makes the drawing faulty even when the renderer accepts it.
    return examined_[file] = usable && messages.Lines().isEmpty();
}

/// The drawing's contents as a group, with ids that clash with no other's.
QString Drawings::Place(const QString& svg, const QString& attributes) {
    // The root tag is dropped with its size and viewBox, so the contents are drawn in the units of
    // the placing drawing. Inner drawings are placed first: id a becomes p1-a, then p2-p1-a one
    // level out, and references to it change alike. After a fault svg can be empty; the empty
    // group is then discarded by Compose.
    static const QRegularExpression id(R"((\bid="|url\(#|href="#))");
    const qsizetype start = svg.indexOf('>', svg.indexOf("<svg")) + 1;
    QString contents = svg.mid(start, svg.lastIndexOf("</svg>") - start);
    contents.replace(id, "\\1p" + QString::number(++placed_) + '-');
    return "<g " + attributes + '>' + contents + "</g>";
}

Result<QImage> Rasterise(const QStringList& layers, const QStringList& names, double scale) {
    QImage picture;
    // No layers at all give a null image, not an error.
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const LibraryMessages messages;
        QSvgRenderer renderer(layers[i].toUtf8());
        if (renderer.isValid() && picture.isNull()) {
            picture = QImage(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels, which would show wherever no layer paints.
            picture.fill(Qt::transparent);
        }
        if (!renderer.isValid() || picture.isNull())
            return Error{names.value(i) + ": not a usable drawing"};
        QPainter painter(&picture);
        // Later layers keep their own size and start at the top left corner, so what reaches
        // beyond the first layer's size is cut off.
        renderer.render(&painter, QRectF(QPointF(), QSizeF(renderer.defaultSize()) * scale));
        // Each drawing was sound on its own, so this concerns them as placed together.
        if (!messages.Lines().isEmpty())
            return Error{names.value(i) + ": with the drawings that it places, " +
                         LibraryMessages::Placed({}, messages.Lines()[0]).second};
    }
    return picture;
}

} // namespace fablewick::pack
