#include "tools/BookSource.h"

#include "platform/storage/Files.h"

namespace fablewick::pack {

Json::Object ReadObject(const QDir& sources, const QString& file, Problems& problems) {
    const auto bytes = ReadFile(sources.filePath(file));
    const auto json = bytes ? Json::Parse(*bytes) : bytes.Failure();
    if (json && json->is_object())
        return json->get_object();
    problems.Add(file, json ? "not a JSON object" : json.Message());
    return {};
}

BookSource ReadBookSource(const QDir& sources, const QString& id, Problems& problems) {
    const QString file = "books/" + id + "/book.json", skin = "books/" + id + "/skin.json";
    Json::Object book = ReadObject(sources, file, problems);
    for (const auto& section : sources.exists(skin) ? ReadObject(sources, skin, problems) : Json::Object()) {
        Json::Value& merged = book[section.key()];
        if (!merged.is_object() || !section.value().is_object()) {
            merged = section.value();
            continue;
        }
        for (const auto& member : section.value().get_object())
            merged.get_object()[member.key()] = member.value();
    }
    return problems.Take(file, Json::FromValue<BookSource>(book));
}

} // namespace fablewick::pack
