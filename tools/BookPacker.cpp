/*
 * Turns the sources of one book into named, versioned packages: preview, base resources, offers,
 * and the bin with its chapters. PackBook reads the source and hands it to a BookPacker, whose Run
 * checks the languages, packs the artwork and then compiles the story. Declaring the cast and
 * variables fills the vocabulary that chapters are compiled against, and compiling chapters in
 * turn fills the meta, grid and usage records. The closing checks compare those records with what
 * the book declares. Most faults are gathered in the shared Problems while packing goes on, so a
 * returned book may still have problems.
 */
#include "tools/BookPacker.h"

#include "economy/offers/model/BOffersBookData.h"
#include "platform/media/Fonts.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "reader/model/ReaderRules.h"
#include "story/graph/AJGridAssetJSON.h"
#include "story/graph/AJLinkerMeta.h"
#include "story/graph/AJLocalizInJSONFile.h"
#include "tools/BookSource.h"
#include "tools/PortraitCheck.h"
#include "tools/story/ChapterCompiler.h"
#include "tools/story/GraphBuilder.h"

#include <QFontMetricsF>
#include <QTemporaryDir>

namespace fablewick::pack {
namespace {

// The codes are what a book lists under Languages; the names become parts of asset paths. Preview
// also walks the whole map, so a new row adds a loading cover to the preview of any book that has
// a LoadingCover recipe, and so changes that package's version.
const std::map<QString, QString> LanguageNames = {
    {"ru", "Russian"}, {"en", "English"}, {"de", "German"}, {"fr", "French"}, {"es", "Spanish"},
};

/// What the reader and the compiled statements use by name.
constexpr const char* StandardNumbers[] = {"General.Gender", "Location.loc", "Story.Remember"};
constexpr const char* StandardFlags[] = {
    "Actions.OpenWardrobe", "Music.Silence", "Music.Adventure", "Music.Romance",
    "Music.Drama",          "Music.Battle",  "Music.Fear"};

// Assets are found by plain name, so a place's picture and sound must not share one.
QString PictureName(const PlaceSource& place) {
    return "place_" + place.Id;
}
QString SoundName(const PlaceSource& place) {
    return place.Ambience.isEmpty() ? QString() : "idle_" + QFileInfo(place.Ambience).baseName();
}
// A character without Sprites gets an empty atlas name, just as a place without Ambience gets an
// empty sound name.
QString AtlasName(const CharacterSource& character) {
    return character.Sprites.is_null() ? QString() : "atlas_" + character.Id;
}

// A text that lacks the language is left out of the result, not replaced by an empty one or by
// another language.
Substitutions InLanguage(const std::map<QString, Translations>& texts, const QString& language) {
    Substitutions result;
    for (const auto& [key, text] : texts) {
        if (text.contains(language))
            result[key] = text.at(language);
    }
    return result;
}

// Serves for a single Run: the steps build on members that earlier steps filled, and the finished
// book is moved out at the end. Studio and Problems are held by reference and must outlive the
// packer.
class BookPacker {
public:
    BookPacker(const QDir& sources, const QString& id, Studio& studio, Problems& problems, BookSource source)
        : sources_(sources), id_(id), root_("Assets/Bundles/" + id + '/'),
          file_("books/" + id + "/book.json"), writtenIn_{file_, "books/" + id + "/skin.json"},
          studio_(studio), problems_(problems), source_(std::move(source)) {}

    // Gives nothing back only when CheckLanguages refuses the book. Later faults are added to
    // problems_ and the book is still returned.
    std::optional<PackedBook> Run(int promisedChapters) {
        if (!CheckLanguages())
            return std::nullopt;
        book_.versions.PreviewVersion = AddPackage("preview", Preview());
        // The preview is the only package so far, so begin() is its address. This has to come
        // before the others are added, because "baseresources" would sort ahead of "preview".
        book_.previewAddress = book_.packages.begin()->first;
        // A book without chapters is only an announcement in the catalogue.
        if (!sources_.exists(ChapterFile(1)))
            return std::move(book_);
        Assets baseResources = studio_.Make(root_ + "BaseResources/", source_.BaseResources, writtenIn_);
        const bool ownTemplate = std::ranges::any_of(baseResources, [&](const auto& asset) {
            return QFileInfo(asset.first).baseName().compare("UI_" + id_, Qt::CaseInsensitive) == 0;
        });
        // Null when BaseResources is not a JSON object. That leads to the warning below and also
        // keeps the later check from asking for button pictures in a skin that the book does not
        // have.
        const Json::Object* lists = source_.BaseResources.if_object();
        if (!lists ||
            std::ranges::none_of(*lists, [](const auto& list) { return list.key().starts_with("UI/Root/"); }))
            problems_.Warn(file_, "BaseResources has no UI/Root/, so the reader shows no plates or buttons; "
                                  "a sample book's skin.json is one to start from");
        // The paths and the font are taken here because AddPackage below moves the assets away.
        for (const auto& asset : baseResources)
            skin_.insert(asset.first);
        // If the font cannot be loaded, the family set so far stays, which is Fonts::Serif.
        if (const auto font = baseResources.find(SkinRoot(id_) + SkinTextFont); font != baseResources.end())
            textFont_ = Fonts::Load(font->second).ValueOr(textFont_);
        book_.versions.BaseResourcesVersion = AddPackage("baseresources", std::move(baseResources));
        if (!source_.Offers.is_null()) {
            Assets offers = studio_.Make(root_ + "Offers/", source_.Offers, writtenIn_);
            CheckOffers(offers);
            book_.versions.OffersVersion = AddPackage("offers", std::move(offers));
        }
        // Taken just before AddStory, so that the comparison afterwards sees only what the story
        // added and not earlier faults in the artwork or offers.
        const qsizetype faults = problems_.Count();
        AddStory();
        // A chapter that cannot be read, or is missing, would make the rest look unused.
        if (problems_.Count() == faults && book_.chapterCount >= promisedChapters)
            CheckWhatPlayersSee(lists && !skin_.empty());
        // The reader refuses to open a book that has neither.
        if (!meta_.StandartizedUI && !ownTemplate)
            problems_.Add(file_,
                          "the reader has no template: set Meta.StandartizedUI to true for the built-in "
                          "one, or give BaseResources a UI/UI_" +
                              id_ + ".json");
        return std::move(book_);
    }

private:
    bool CheckLanguages() {
        for (const QString& language : source_.Languages) {
            if (!LanguageNames.contains(language)) {
                problems_.Add(LineOf(sources_, writtenIn_, language),
                              "unknown language " + language + DidYouMean(language, Codes()));
                return false;
            }
            // Russian is required below, so it is not listed among the translations. A book in ru,
            // en and de yields "English" and "German".
            if (language != "ru")
                book_.translations << LanguageNames.at(language);
        }
        // Names join the other texts before the loop below, so they are checked for missing
        // languages and land in the string tables. A name replaces any text that already has the
        // same key.
        for (const CharacterSource& character : source_.Characters)
            source_.Texts[CharacterId(character.Id)] = character.Name;
        for (const auto& [key, text] : source_.Texts) {
            for (const QString& language : source_.Languages) {
                // A text with no language at all passes as deliberately empty; one with only some
                // of the book's languages is reported once for each that is missing. These faults
                // do not stop the run, so they all come out together.
                if (!text.empty() && !text.contains(language))
                    problems_.Add(LineOf(sources_, writtenIn_, key),
                                  "the " + language + " text of " + key + " is missing");
            }
        }
        if (!source_.Languages.contains("ru")) {
            problems_.Add(LineOf(sources_, writtenIn_, "Languages"), "Languages must include ru");
            return false;
        }
        return true;
    }

    /// Read from the package as the reader reads it, which drops offers that it cannot read.
    void CheckOffers(const Assets& offers) {
        // Lets a failure to write the temporary archive end the check, so that the same trouble is
        // not reported a second time as a fault of the offers.
        const qsizetype faults = problems_.Count();
        const QTemporaryDir folder;
        const QString path = folder.filePath("offers");
        problems_.Check(path, WriteArchive(path, offers));
        const auto package = Package::Open(path);
        if (problems_.Count() > faults || !package)
            return;
        if (const auto read = ReadBookOffers(**package); !read)
            problems_.Add(LineOf(sources_, writtenIn_, "Offers"),
                          "the reader drops the book's offers, since " + read.Message() +
                              ": give Offers an offers_data.json (a sample book's offers.json is one to "
                              "start from), or leave Offers out");
    }

    QString AddPackage(const QString& kind, Assets assets) {
        // Must be computed before the assets are moved. The version comes from the contents, so an
        // unchanged package keeps its name: for the id "Moon", a preview of version 1a2b3c4d is
        // "moon/moon_preview_v1a2b3c4d".
        QString version = VersionOf(assets);
        book_.packages[QString("%1/%1_%2_v%3").arg(id_.toLower(), kind, version)] = std::move(assets);
        return version;
    }

    // Writes a table for each of the book's languages even when it has no texts in it.
    // LanguageNames.at would throw on an unknown code, so CheckLanguages has to run first.
    Assets Strings(const QString& folder, const std::map<QString, Translations>& texts) const {
        Assets tables;
        for (const QString& language : source_.Languages)
            tables[root_ + folder + LanguageNames.at(language) + ".json"] =
                Json::Write(AJLocalizInJSONFile{InLanguage(texts, language)});
        return tables;
    }

    Assets Preview() {
        const QString folder = root_ + "Preview/";
        Assets assets = studio_.Make(folder, source_.Preview, writtenIn_);
        // merge keeps what is already there, so an asset made from the Preview recipes wins over a
        // string table with the same path.
        assets.merge(Strings("Preview/Strings/", source_.Texts));
        // Covers the known languages, not only the book's. For a book in ru and en, German gets
        // just the loading cover, drawn with the English texts, while English also gets its
        // preview cover and banner.
        for (const auto& [language, name] : LanguageNames) {
            Json::Object pictures;
            const auto add = [&](const QString& path, const QString& recipe) {
                // An empty recipe makes no picture, so a book may leave out its banner or a cover.
                if (!recipe.isEmpty())
                    pictures[path.toStdString()] = Json::FromText(recipe);
            };
            // The loading cover follows the interface, which may speak a language that the book does not.
            add("Covers/" + name + "/LoadingCover.png", source_.LoadingCover);
            if (language == "ru") {
                add("Covers/Russian/PreviewCover.png", source_.Cover);
                add("Banners/slider_banner.png", source_.Banner);
            } else if (source_.Languages.contains(language)) {
                // Both %1 marks take the name, as in "Covers/German/PreviewCover_German.png".
                // Russian, above, uses paths without the suffix.
                add(QString("Covers/%1/PreviewCover_%1.png").arg(name), source_.Cover);
                add(QString("Banners/%1/slider_banner_%1.png").arg(name), source_.Banner);
            }
            assets.merge(studio_.Make(
                folder, pictures, writtenIn_,
                InLanguage(source_.Texts, source_.Languages.contains(language) ? language : "en")));
        }
        return assets;
    }

    /// The bin and the chapters, which share one version.
    void AddStory() {
        meta_ = problems_.Take(file_, Json::FromValue<AJLinkerMeta>(source_.Meta));
        meta_.UniqueID = id_;
        // The cast comes first because it adds the Clothes variables that DeclareVariables then
        // publishes. Both must be done before the first chapter is compiled, since they fill the
        // vocabulary.
        DeclareCast();
        DeclareVariables();

        std::map<QString, Assets> parts;
        // Chapters must be numbered without a gap: with chapters 1, 2 and 4 the loop stops at 3,
        // and chapterCount is 2.
        for (int number = 1; sources_.exists(ChapterFile(number)); ++number) {
            parts["chapter" + QString::number(number)] = PackChapter(number);
            book_.chapterCount = number;
        }
        // The reminder that the keys are back speaks in the book's voice, or else in the application's.
        if (book_.chapterCount > 0 && !source_.Texts.contains("UniversalPush"))
            problems_.Warn(file_,
                           "UniversalPush is missing, so the reminder that the keys are back falls back "
                           "on the application's own words");
        // Written after the chapters, because PackChapter adds entry points to meta_ and rows to
        // grid_.
        Assets& bin = parts["bin"] = Strings("Bin/SharedStrings/", source_.Texts);
        bin[root_ + "Bin/Base.json"] = Json::Write(base_);
        bin[root_ + "Bin/AssetsByChapters.json"] = Json::Write(grid_);
        // The meta file names the version, so it is written once to be hashed and again to be read.
        QByteArray& metaFile = bin[root_ + "Bin/Meta.json"] = Json::Write(meta_);
        // The shared version is a hash of the parts' own versions, so a change in one chapter
        // gives a new name to the bin and to every chapter.
        Assets versions;
        for (const auto& [kind, assets] : parts)
            versions[kind] = VersionOf(assets).toUtf8();
        const QString version = meta_.Version.BinVersion = book_.versions.BinVersion = VersionOf(versions);
        metaFile = Json::Write(meta_);

        // With version 1a2b3c4d, chapter 1 of "Moon" becomes
        // "moon/v1a2b3c4d/moon_chapter1_v1a2b3c4d".
        for (auto& [kind, assets] : parts)
            book_.packages[QString("%1/v%3/%1_%2_v%3").arg(id_.toLower(), kind, version)] = std::move(assets);
    }

    void DeclareCast() {
        vocabulary_.languages = source_.Languages;
        for (const CharacterSource& character : source_.Characters) {
            const QString aid = CharacterId(character.Id);
            vocabulary_.characters << character.Id;
            // The outfit starts at 0 unless the book sets the variable itself, since try_emplace
            // leaves an existing value alone.
            source_.Variables.try_emplace("Clothes." + character.Id, 0);
            meta_.Characters.push_back({aid, character.Id, character.Id, AtlasName(character), character.Id});
            base_.SharedObjs.emplace_back(MakeObject(AJType::Entity, aid)).Properties.DisplayName = aid;
        }
        for (const PlaceSource& place : source_.Places) {
            vocabulary_.places << place.Id;
            // The size is read after the place was added, so places are numbered from 1.
            // IntroLocation counts the same way, which is why PackChapter subtracts 1 from it.
            meta_.Locations.push_back({PlaceId(place.Id), int(vocabulary_.places.size()), place.Id,
                                       PictureName(place), SoundName(place)});
            base_.SharedObjs.push_back(MakeObject(AJType::Location, PlaceId(place.Id)));
        }
        // An IntroLocation of 0 or less becomes the first place. One beyond the last place is left
        // as it is and reported below.
        meta_.IntroLocation = std::max(meta_.IntroLocation, 1);
        if (!IntroPlace(meta_))
            problems_.Add(LineOf(sources_, writtenIn_, "IntroLocation"),
                          QString("Meta.IntroLocation is %1, but Places has %2, so the intro has no place "
                                  "behind it")
                              .arg(meta_.IntroLocation)
                              .arg(source_.Places.size()));
    }

    void DeclareVariables() {
        // Defaults go in with try_emplace, so a starting value given by the book wins over 0 or
        // false.
        auto& variables = source_.Variables;
        for (const char* name : StandardNumbers)
            variables.try_emplace(name, 0);
        for (const char* name : StandardFlags)
            variables.try_emplace(name, false);
        for (const QString& currency : meta_.CurrenciesInOrderOfUI)
            variables.try_emplace(CurrencyVariable(currency), 0);

        // A new space is opened whenever the namespace differs from the last one, which relies on
        // names of one namespace standing next to each other. "Story.Met" with false becomes the
        // Boolean Met in Story. Only the first dot splits, so "A.B.C" is B.C in A. Fractions and
        // strings are refused.
        auto& spaces = base_.GlobalVariables;
        for (const auto& [name, value] : variables) {
            if (!name.contains('.') || !(value.is_bool() || value.is_int64())) {
                problems_.Add(LineOf(sources_, writtenIn_, name),
                              name + " must be a Namespace.Name with a whole number, true or false");
                // The statements that use it are not at fault.
                vocabulary_.variables << name;
                continue;
            }
            vocabulary_.variables << name;
            if (const QString space = name.section('.', 0, 0);
                spaces.empty() || spaces.back().Namespace != space)
                spaces.push_back({space});
            spaces.back().Variables.push_back(
                {name.section('.', 1), value.is_bool() ? "Boolean" : "Integer", Json::Write(value)});
        }
    }

    // Compiles one chapter and gathers its texts, flow, portraits and scenery. Chapters must be
    // packed in ascending order, because an asset goes into the first one that uses it.
    Assets PackChapter(int number) {
        const QString file = ChapterFile(number), folder = "Chapter" + QString::number(number) + '/';
        const QString text = QString::fromUtf8(problems_.Take(file, ReadFile(sources_.filePath(file))));
        Chapter chapter = CompileChapter(number, file, text, vocabulary_, problems_);
        meta_.ChaptersEntryPoints.push_back(chapter.entryPoint);
        // The intro shows the hero in its place before the first chapter begins.
        chapter.characters.insert("Main");
        // value() gives an empty string instead of reading past the list when IntroLocation is
        // larger than the number of places.
        chapter.places.insert(vocabulary_.places.value(meta_.IntroLocation - 1));
        // Called after the two insertions above, so that the hero and the intro's place count as
        // seen even if no scene uses them.
        Remember(chapter);

        Assets assets = Strings(folder + "Strings/", chapter.texts);
        assets[root_ + folder + "Flow.json"] = Json::Write(chapter.flow);
        AJGridAssetChapterJSON& row = grid_.Chapters.emplace_back();
        for (const CharacterSource& character : source_.Characters) {
            // The order of the two tests matters: IsNew also marks the character as packed. Asked
            // first, it would mark one who appears only in chapter 3 while packing chapter 1, and
            // the portraits would then be in no chapter. The loop over places depends on the same
            // order.
            if (!chapter.characters.contains(character.Id) || !IsNew(CharacterId(character.Id)))
                continue;
            row.CharactersIDs.push_back(CharacterId(character.Id));
            Assets atlas = studio_.Make(root_ + folder + "Characters/" + AtlasName(character) + '/',
                                        character.Sprites, writtenIn_);
            // The sprite names are noted before merge takes the atlas over; CheckPortraits
            // receives them later.
            for (const auto& sprite : atlas)
                sprites_[character.Id].insert(QFileInfo(sprite.first).completeBaseName());
            assets.merge(std::move(atlas));
        }
        Json::Object scenery;
        for (const PlaceSource& place : source_.Places) {
            if (!chapter.places.contains(place.Id) || !IsNew(PlaceId(place.Id)))
                continue;
            row.LocationsIDs.push_back(PlaceId(place.Id));
            scenery[("Locations/" + PictureName(place) + ".jpg").toStdString()] =
                Json::FromText(place.Picture);
            // Two places may name the same ambience file and so share one sound name. The sound is
            // then packed once, with the first of them.
            if (!place.Ambience.isEmpty() && IsNew(SoundName(place)))
                scenery[("Sounds/" + SoundName(place) + ".wav").toStdString()] =
                    Json::FromText(place.Ambience);
        }
        assets.merge(studio_.Make(root_ + folder, scenery, writtenIn_));
        return assets;
    }

    void Remember(const Chapter& chapter) {
        seen_.characters.insert(chapter.characters.begin(), chapter.characters.end());
        seen_.places.insert(chapter.places.begin(), chapter.places.end());
        for (const auto& [character, outfits] : chapter.outfits)
            seen_.outfits[character].insert(outfits.begin(), outfits.end());
        seen_.prices.insert(chapter.prices.begin(), chapter.prices.end());
        seen_.foreign.insert(chapter.foreign.begin(), chapter.foreign.end());
        seen_.answers.insert(seen_.answers.end(), chapter.answers.begin(), chapter.answers.end());
        // Keeps the place from the first chapter that has one, so that a report points to the
        // earliest use.
        if (seen_.wardrobe.isEmpty())
            seen_.wardrobe = chapter.wardrobe;
    }

    /// By the reader's own rules: what would stay still, undrawn or out of reach.
    void CheckWhatPlayersSee(bool hasSkin) {
        if (!seen_.wardrobe.isEmpty() && !WardrobeResponds(meta_))
            problems_.Add(seen_.wardrobe, "the wardrobe answers no tap unless Meta.WardrobeEnabled is set "
                                          "(\"WardrobeEnabled\": true)");
        for (const auto& [currency, place] : seen_.prices) {
            const auto& order = meta_.CurrenciesInOrderOfUI;
            // A price gives at most one report: the missing picture is looked for only when the
            // currency is in the list. The currency is put in lower case for the search, the
            // list's entries are not.
            const int look = ChoiceLookOf(order, currency);
            const QString folder = ChoiceButtonFolder(look);
            if (std::ranges::find(order, currency.toLower()) == order.end())
                problems_.Add(place, currency + " is not in Meta.CurrenciesInOrderOfUI, so its button looks "
                                                "like that of keys");
            else if (hasSkin && !folder.isEmpty() &&
                     !skin_.contains(SkinRoot(id_) + ChoiceButtonPictures(folder) + "idle.png"))
                problems_.Add(place, "the skin has no " + ChoiceButtonPictures(folder) +
                                         "idle.png in BaseResources, so an answer priced in " + currency +
                                         " is nearly invisible");
        }

        // Only characters who were seen are gathered for the portrait check. One who was not gets
        // a warning instead, so the missing use is not followed by complaints about the portraits.
        std::vector<CastMember> cast;
        for (const CharacterSource& character : source_.Characters) {
            const QString declared = LineOf(sources_, writtenIn_, character.Id);
            if (!seen_.characters.contains(character.Id)) {
                problems_.Warn(declared, character.Id + " never speaks, so no player meets them");
                continue;
            }
            const auto meta =
                std::ranges::find(meta_.Characters, character.Id, &AJMetaCharacterData::BaseNameInAtlas);
            // The callback finds the line of a sprite only when it is asked for. It refers to the
            // character inside source_, which outlives the check.
            cast.push_back(
                {*meta, sprites_[character.Id], seen_.outfits[character.Id], declared,
                 [this, &character](const QString& sprite) { return SpritePlace(character, sprite); }});
        }
        CheckPortraits(id_, meta_, !seen_.wardrobe.isEmpty(), cast, problems_);
        CheckAnswersFit();
        // Once for the book: one that leaves a language out leaves out all of its lines.
        for (const auto& [language, place] : seen_.foreign)
            problems_.Warn(place, language + " is not among the book's Languages, so no player reads its " +
                                      language + " lines");
        for (const PlaceSource& place : source_.Places) {
            if (!seen_.places.contains(place.Id))
                problems_.Warn(LineOf(sources_, writtenIn_, place.Id),
                               "no scene is at " + place.Id + ", so no player sees it");
        }
    }

    /// Measured in the font and room in which the reader draws them, where it is the built-in template that
    /// draws them.
    void CheckAnswersFit() {
        // A size of 0 or less means there is nothing to measure here, so no answer is checked.
        const int size = ChoiceTextSize(meta_);
        if (size <= 0)
            return;
        const QFontMetricsF metrics(Fonts::Drawn(QFont(textFont_), size));
        for (const AnswerText& answer : seen_.answers) {
            const int look = answer.currency.isEmpty()
                                 ? int(PlainLook)
                                 : ChoiceLookOf(meta_.CurrenciesInOrderOfUI, answer.currency);
            // An answer in the book's own currency shows a lock while the player cannot take it.
            const qreal room = ChoiceTextRoom(look, look > 0);
            for (const auto& [language, text] : answer.text) {
                // The placeholder is measured with the first of the comma-separated default names:
                // "Ann,Kate" counts as "Ann". A missing name is measured as empty. The lookup may
                // add an empty entry to Texts, which no longer matters because the string tables
                // are already written.
                const QString name = source_.Texts["DefaultPlayerName"][language].section(',', 0, 0);
                const qreal width = metrics.horizontalAdvance(QString(text).replace("pname", name));
                if (width <= room)
                    continue;
                problems_.Warn(answer.place,
                               QString("the %1 answer \"%2\" is wider than its button (%3 of %4), so the "
                                       "reader runs it through the button a few letters at a time")
                                   .arg(language, text)
                                   .arg(std::ceil(width))
                                   .arg(room));
                // One warning per answer is enough, so the other languages are not measured once
                // one is too wide.
                break;
            }
        }
    }

    /// The line of the recipe that made the sprite: its own, or that of the folder it came from.
    QString SpritePlace(const CharacterSource& character, const QString& sprite) const {
        // Among the recipes whose base name begins the sprite's name, the longest path wins. For
        // the sprite "happy_wink", "happy_wink.png" beats "happy.png". A path that ends in a slash
        // has an empty base name and so fits any sprite, but it gives way to a longer match.
        QString key;
        if (const Json::Object* recipes = character.Sprites.if_object()) {
            for (const auto& recipe : *recipes) {
                const QString path = QString::fromUtf8(recipe.key_c_str());
                if (sprite.startsWith(QFileInfo(path).completeBaseName()) && path.size() > key.size())
                    key = path;
            }
        }
        return LineOf(sources_, writtenIn_, key);
    }

    static QStringList Codes() {
        QStringList codes;
        for (const auto& language : LanguageNames)
            codes << language.first;
        return codes;
    }

    /// True once for each asset: it travels with the first chapter that needs it.
    bool IsNew(const QString& asset) { return packed_.insert(asset).second; }
    QString ChapterFile(int number) const { return QString("books/%1/chapter%2.story").arg(id_).arg(number); }

    QDir sources_;
    QString id_;
    QString root_;
    // Must stay above writtenIn_, whose initialiser copies it.
    QString file_;
    // The two files in which a book's settings may stand; LineOf is given both to find where a key
    // was written.
    QStringList writtenIn_;
    Studio& studio_;
    Problems& problems_;
    BookSource source_;
    Vocabulary vocabulary_;
    AJLinkerMeta meta_;
    AJLinkerOutputBase base_;
    AJGridAssetJSON grid_;
    // Characters, places and sounds share this set, so their identifiers must differ from one
    // another.
    std::set<QString> packed_;
    std::set<QString> skin_;                       ///< The paths of the BaseResources package.
    QString textFont_ = Fonts::Serif;              ///< The family of lines and answers.
    std::map<QString, std::set<QString>> sprites_; ///< By character.
    // Filled by Remember, chapter by chapter, and read only by the checks after the last one.
    Chapter seen_;                                 ///< What the chapters use, put together.
    PackedBook book_;
};

} // namespace

// Empty when the source cannot be read or its languages are refused. When fewer chapters are found
// than promisedChapters, the book is still packed, but the checks for unused or unreachable
// content are skipped.
std::optional<PackedBook> PackBook(const QDir& sources, const QString& id, int promisedChapters,
                                   Studio& studio, Problems& problems) {
    auto source = ReadBookSource(sources, id, problems);
    if (!source)
        return std::nullopt;
    return BookPacker(sources, id, studio, problems, *std::move(source)).Run(promisedChapters);
}

} // namespace fablewick::pack
