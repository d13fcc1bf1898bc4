#pragma once

#include "platform/json/Json.h"
#include "tools/story/Outline.h"

#include <QDir>

namespace fablewick::pack {

struct CharacterSource {
    QString Id; ///< "Main" is the hero and "Teller" the narrator.
    Translations Name;
    Json::Value Sprites;
};
BOOST_DESCRIBE_STRUCT(CharacterSource, (), (Id, Name, Sprites))

struct PlaceSource {
    QString Id;
    QString Picture;
    QString Ambience;
};
BOOST_DESCRIBE_STRUCT(PlaceSource, (), (Id, Picture, Ambience))

/// A book's book.json with its skin.json laid over it.
struct BookSource {
    QStringList Languages;
    std::map<QString, Translations> Texts;
    QString Cover;
    QString LoadingCover;
    QString Banner;
    std::map<QString, Json::Value> Variables; ///< First values, by full name.
    std::vector<CharacterSource> Characters;
    std::vector<PlaceSource> Places;
    Json::Value Meta;
    Json::Value Preview;
    Json::Value BaseResources;
    Json::Value Offers;
};
BOOST_DESCRIBE_STRUCT(BookSource, (),
                      (Languages, Texts, Cover, LoadingCover, Banner, Variables, Characters, Places, Meta,
                       Preview, BaseResources, Offers))

/// "; did you mean X?" for the nearest of the names, when one lies within a slip of the pen; else nothing.
QString DidYouMean(const QString& word, const QStringList& names);

/// The field names of a described record.
template <class Record>
QStringList FieldsOf() {
    QStringList names;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
        [&](auto member) { names << member.name; });
    return names;
}

/// Nothing when the file holds no JSON object; the problem gives the line and column of a syntax error.
std::optional<Json::Object> ReadObject(const QDir& sources, const QString& file, Problems& problems);

/// Nothing when book.json or skin.json cannot be read, or holds a field that no rule knows: what could be
/// made of the rest would only lead to faults that are not there.
std::optional<BookSource> ReadBookSource(const QDir& sources, const QString& id, Problems& problems);

/// A record that JSON could not be read into, as one problem at the line of the value that its message
/// names ("Meta.CustomHairCount should be a whole number"); `under` is the path of the part that was read.
void AddMismatch(Problems& problems, const QDir& sources, const QStringList& files, const QString& message,
                 const QString& under = {});

/// "file:line" of the first line in the files that holds the text as a JSON string, or the first file
/// alone where none does.
QString LineOf(const QDir& sources, const QStringList& files, const QString& text);

} // namespace fablewick::pack
