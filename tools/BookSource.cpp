/*
 * Reads a book's JSON into one BookSource and ties faults to the file lines where they stand.
 * ReadBookSource parses book.json and, where it exists, skin.json through ReadObject, merges them,
 * checks the field names and only then converts the result to records. A merged value no longer
 * tells which file it came from, so LineOf and AddMismatch read the files again and search their
 * text, in the order given. Faults collect in the caller's Problems, while an empty optional tells
 * the caller that there is no book to go on with.
 */
#include "tools/BookSource.h"

#include "platform/storage/Files.h"
#include "story/graph/AJLinkerMeta.h"

#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>

#include <numeric>

namespace fablewick::pack {
namespace {

/// "line:column" of the first character that is not JSON, each counted from 1; the end for a text that
/// stops short.
QString FaultPlace(QByteArrayView text) {
    // A byte order mark is no JSON, so the parser would stop at it and hide the real fault.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // A stream parser accepts text that is not yet complete, so a text that stops short is
    // consumed whole and the place comes out as its end.
    boost::json::stream_parser parser;
    boost::json::error_code error;
    const QByteArrayView read =
        text.first(qsizetype(parser.write(text.data(), std::size_t(text.size()), error)));
    // Without a line break lastIndexOf gives -1, so the line starts at 0.
    const qsizetype lineStart = read.lastIndexOf('\n') + 1;
    // Decoding first makes the column count UTF-16 units instead of bytes: a Cyrillic letter
    // counts once, not twice.
    return QString("%1:%2")
        .arg(read.count('\n') + 1)
        .arg(QString::fromUtf8(read.sliced(lineStart)).size() + 1);
}

/// Letters to add, drop or change to turn one word into the other, in any letter case.
qsizetype Distance(const QString& from, const QString& to) {
    // One row of the edit distance table, kept in place: row[j] is the cost of turning the letters
    // of `from` read so far into the first j letters of `to`. It starts as 0, 1, 2 and so on, the
    // cost of adding j letters to nothing.
    std::vector<qsizetype> row(std::size_t(to.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= from.size(); ++i) {
        qsizetype diagonal = std::exchange(row[0], i);
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const bool same = from[i - 1].toLower() == to[j - 1].toLower();
            // The minimum is taken before the exchange, so row[j] is still the row above, row[j -
            // 1] is already this row, and diagonal is the row above at j - 1. The old row[j] then
            // becomes the next diagonal.
            diagonal = std::exchange(
                row[std::size_t(j)],
                std::min({row[std::size_t(j)] + 1, row[std::size_t(j - 1)] + 1, diagonal + (same ? 0 : 1)}));
        }
    }
    return row.back();
}

/// Each field of the object that the record lacks, as one problem. The rest would be read as if it
/// were missing, and what follows from that is not the author's mistake.
template <class Record>
bool KnowsEveryField(const Json::Value& json, const QString& path, const QDir& sources,
                     const QStringList& files, Problems& problems) {
    const Json::Object* object = json.if_object();
    // A value of the wrong kind passes here; the later conversion to the record judges it.
    if (!object)
        return true;
    const QStringList names = FieldsOf<Record>();
    bool known = true;
    for (const auto& member : *object) {
        const QString key = QString::fromUtf8(member.key_c_str());
        if (names.contains(key))
            continue;
        problems.Add(LineOf(sources, files, key), "unknown field " + path + key + DidYouMean(key, names));
        known = false;
    }
    return known;
}

template <class Record>
bool KnowsEveryEntry(const Json::Object& book, const char* list, const QDir& sources,
                     const QStringList& files, Problems& problems) {
    const auto entries = book.find(list);
    bool known = true;
    if (entries != book.end() && entries->value().is_array()) {
        // The &= does not short-circuit, so the entries after a faulty one are checked too.
        for (const Json::Value& entry : entries->value().get_array())
            known &= KnowsEveryField<Record>(entry, QString(list) + '.', sources, files, problems);
    }
    return known;
}

bool KnowsEveryBookField(const Json::Object& book, const QDir& sources, const QStringList& files,
                         Problems& problems) {
    bool known = KnowsEveryField<BookSource>(book, {}, sources, files, problems);
    if (const auto meta = book.find("Meta"); meta != book.end())
        known &= KnowsEveryField<AJLinkerMeta>(meta->value(), "Meta.", sources, files, problems);
    known &= KnowsEveryEntry<CharacterSource>(book, "Characters", sources, files, problems);
    known &= KnowsEveryEntry<PlaceSource>(book, "Places", sources, files, problems);
    return known;
}

/// The line at which the value of a path such as ".Books[0].Profiles" begins, counted from 1; 0 where the
/// text has no such value.
int LineOfPath(QByteArrayView text, const QString& wanted) {
    struct Level {
        bool list;
        QString key;
        int index = 0;
    };
    // The objects and lists open around the current character, outermost first. Inside {"Books":
    // [{"Profiles": they spell ".Books[0].Profiles".
    std::vector<Level> levels;
    int line = 1;
    bool keyNext = false;
    const auto here = [&] {
        QString path;
        for (const Level& level : levels)
            path += level.list ? QString("[%1]").arg(level.index) : '.' + level.key;
        return path;
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n')
            ++line;
        if (std::isspace(static_cast<unsigned char>(c)) || c == ':')
            continue;
        if (c == ',') {
            if (!levels.empty() && levels.back().list)
                ++levels.back().index;
            keyNext = !levels.empty() && !levels.back().list;
            continue;
        }
        if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
            continue;
        }
        qsizetype end = at;
        if (c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            while (++end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 1 : 0;
        }
        if (keyNext) {
            levels.back().key = QString::fromUtf8(text.sliced(at + 1, std::max<qsizetype>(end - at - 1, 0)));
            keyNext = false;
            at = end;
            continue;
        }
        // Tested before a bracket opens its own level, so an object or list is found at the line
        // of its opening bracket.
        if (here() == wanted)
            return line;
        if (c == '{' || c == '[') {
            levels.push_back({c == '[', {}});
            keyNext = c == '{';
        } else if (c != '"') {
            // Stops just before the delimiter, so that the main loop still counts a line break or
            // handles a comma or closing bracket.
            while (end + 1 < text.size() && !QByteArrayView(",}] \t\r\n").contains(text[end + 1]))
                ++end;
        }
        at = end;
    }
    return 0;
}

} // namespace

void AddMismatch(Problems& problems, const QDir& sources, const QStringList& files, const QString& message,
                 const QString& under) {
    static const QRegularExpression mismatch(R"(^Unexpected JSON: \$(\S*) (should be .*)$)");
    const auto match = mismatch.match(message);
    if (!match.hasMatch())
        return problems.Add(files.value(0), message);
    // The message counts its path from the part that was read: "$.CustomHairCount" under "Meta"
    // becomes ".Meta.CustomHairCount". The leading dot suits LineOfPath and is cut off for the
    // report.
    const QString path = (under.isEmpty() ? "" : '.' + under) + match.captured(1);
    for (const QString& file : files) {
        if (const int line = LineOfPath(ReadFile(sources.filePath(file)).ValueOr({}), path); line > 0)
            return problems.Add(file + ':' + QString::number(line), path.mid(1) + ' ' + match.captured(2));
    }
    problems.Add(files.value(0), path.mid(1) + ' ' + match.captured(2));
}

QString DidYouMean(const QString& word, const QStringList& names) {
    const QString* nearest = nullptr;
    // One more than the slips allowed, as the comparison below is strict: a word of 4 letters may
    // differ by 1, one of 12 by 3. On a tie the earlier name stays.
    qsizetype least = std::max<qsizetype>(1, word.size() / 4) + 1;
    for (const QString& name : names) {
        // A word cut short is as near as one slip of the pen.
        const bool cut = word.size() >= 4 && name.startsWith(word, Qt::CaseInsensitive);
        if (const qsizetype distance = cut ? 1 : Distance(word, name); distance < least)
            least = distance, nearest = &name;
    }
    return nearest ? "; did you mean " + *nearest + '?' : QString();
}

std::optional<Json::Object> ReadObject(const QDir& sources, const QString& file, Problems& problems) {
    const auto bytes = ReadFile(sources.filePath(file));
    if (!bytes) {
        problems.Add(file, bytes.Message());
        return std::nullopt;
    }
    const auto json = Json::Parse(*bytes);
    if (!json)
        problems.Add(file + ':' + FaultPlace(*bytes), json.Message());
    else if (!json->is_object())
        problems.Add(file, "not a JSON object");
    else
        return json->get_object();
    return std::nullopt;
}

std::optional<BookSource> ReadBookSource(const QDir& sources, const QString& id, Problems& problems) {
    const QString file = "books/" + id + "/book.json", skin = "books/" + id + "/skin.json";
    auto book = ReadObject(sources, file, problems);
    const auto sections = sources.exists(skin) ? ReadObject(sources, skin, problems) : Json::Object();
    // Tested only after both files were read, so that faults in either are reported together.
    if (!book || !sections)
        return std::nullopt;
    for (const auto& section : *sections) {
        // A section that book.json lacks is created here as null, and so takes the skin's value
        // whole below.
        Json::Value& merged = (*book)[section.key()];
        if (!merged.is_object() || !section.value().is_object()) {
            merged = section.value();
            continue;
        }
        // Objects merge one level deep and the skin wins: Texts with A and B under a skin with B
        // and C keeps A from the book and takes B and C from the skin. Lists such as Characters
        // are replaced whole.
        for (const auto& member : section.value().get_object())
            merged.get_object()[member.key()] = member.value();
    }
    if (!KnowsEveryBookField(*book, sources, {file, skin}, problems))
        return std::nullopt;
    auto source = Json::FromValue<BookSource>(*book);
    if (!source) {
        AddMismatch(problems, sources, {file, skin}, source.Message());
        return std::nullopt;
    }
    // The meta file is read by the reader's own record, and a field of the wrong kind stops the book here,
    // before the fields that it would seem to lack lead to faults that are not there.
    if (const auto meta = Json::FromValue<AJLinkerMeta>(source->Meta); !source->Meta.is_null() && !meta) {
        AddMismatch(problems, sources, {file, skin}, meta.Message(), "Meta");
        return std::nullopt;
    }
    return *std::move(source);
}

QString LineOf(const QDir& sources, const QStringList& files, const QString& text) {
    // Serializing adds the quotes and escapes, so that searching for "Main" does not stop at
    // "MainHall".
    const std::string literal = boost::json::serialize(boost::json::string_view(text.toStdString()));
    for (const QString& file : files) {
        const QByteArray bytes = ReadFile(sources.filePath(file)).ValueOr({});
        if (const qsizetype at = bytes.indexOf(literal); at >= 0)
            return file + ':' + QString::number(bytes.first(at).count('\n') + 1);
    }
    return files.value(0);
}

} // namespace fablewick::pack
