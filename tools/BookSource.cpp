#include "tools/BookSource.h"

#include "platform/storage/Files.h"

#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>

namespace fablewick::pack {
namespace {

/// "line:column" of the first character that is not JSON, each counted from 1; the end for a text that
/// stops short.
QString FaultPlace(QByteArrayView text) {
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    boost::json::stream_parser parser;
    boost::json::error_code error;
    const QByteArrayView read =
        text.first(qsizetype(parser.write(text.data(), std::size_t(text.size()), error)));
    const qsizetype lineStart = read.lastIndexOf('\n') + 1;
    return QString("%1:%2")
        .arg(read.count('\n') + 1)
        .arg(QString::fromUtf8(read.sliced(lineStart)).size() + 1);
}

} // namespace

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
    if (!book || !sections)
        return std::nullopt;
    for (const auto& section : *sections) {
        Json::Value& merged = (*book)[section.key()];
        if (!merged.is_object() || !section.value().is_object()) {
            merged = section.value();
            continue;
        }
        for (const auto& member : section.value().get_object())
            merged.get_object()[member.key()] = member.value();
    }
    auto source = Json::FromValue<BookSource>(*book);
    if (!source) {
        problems.Add(file, source.Message());
        return std::nullopt;
    }
    return *std::move(source);
}

QString LineOf(const QDir& sources, const QStringList& files, const QString& text) {
    const std::string literal = boost::json::serialize(boost::json::string_view(text.toStdString()));
    for (const QString& file : files) {
        const QByteArray bytes = ReadFile(sources.filePath(file)).ValueOr({});
        if (const qsizetype at = bytes.indexOf(literal); at >= 0)
            return file + ':' + QString::number(bytes.first(at).count('\n') + 1);
    }
    return files.value(0);
}

} // namespace fablewick::pack
