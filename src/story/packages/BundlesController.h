#pragma once

#include "platform/base/Result.h"
#include "platform/loop/Component.h"
#include "platform/media/Audio.h"
#include "platform/media/Sprite.h"
#include "story/graph/AJGridAssetJSON.h"
#include "story/graph/AJLinkerMeta.h"
#include "story/graph/AJLocalizInJSONFile.h"

namespace fablewick {

class GameController;
class Package;
struct AJLinkerOutputBase;
struct AJLinkerOutputChapterFlow;

/// Loads one book and one of its chapters at a time, and answers every question about their content.
/// What the lookups point to lasts until the next load.
class BundlesController : public Component {
public:
    explicit BundlesController(GameController& gc) : GC(gc) {}

    /// Each load ends in `done` or in `error`, which is also where an unreadable file ends.
    void LoadBook(const QString& id, bool continueChapter, Callback<bool> done, Callback<float> progress,
                  Callback<QString> error);
    /// `n` counts from 1. Follows a completed LoadBook.
    void LoadChapter(int n, bool continueChapter, Callback<bool> done, Callback<float> progress,
                     Callback<QString> error);
    /// The offers package stays loaded.
    void UnloadAllPackages();
    bool IsBookLoaded() const;

    // The story. A walk keeps these files alive while the next ones load.
    std::shared_ptr<const AJLinkerOutputBase> GetBaseJSONFile() const { return BaseJSONFile; }
    std::shared_ptr<const AJLinkerOutputChapterFlow> GetChapterFlowJSONFile() const {
        return CurrentChapterFlow;
    }
    std::optional<QString> GetSharedStringsValue(const QString& key) const { return SharedStrings.Find(key); }
    QString GetChapterStringsValue(const QString& key) const {
        return CurrentChapterStrings.Find(key).value_or(QString());
    }
    /// The variables of keys, diamonds and then the book's own currencies.
    std::vector<QString> GetBookCurrenciesVars() const;
    /// Empty for a chapter that the book lacks.
    QString GetChapterEntryPoint(int chapterIndex) const;
    static QString ConvertLowerCurNameToVariableName(const QString& name);
    static QString FirstLetterToUpper(const QString& text);

    // Characters. Whatever is unknown is null or empty.
    const AJMetaCharacterData* GetCHMetaDataByAID(const QString& aid) const;
    QString GetChAtlasNameByAID(const QString& aid) const;
    bool IsCharacterSpriteExist(const QString& name) const { return CurrentChapterCharacters.contains(name); }
    Sprite GetCharacterSprite(const QString& name) const;

    // Locations and music. An asset of a chapter that is not loaded, or an ambience that no chapter lists,
    // starts the recovery.
    QString GetIntroLocation();
    const AJMetaLocationData* GetLocationMetaDataByID(int id) const;
    const AJMetaLocationData* GetLocationMetaDataByAID(const QString& aid) const;
    Sprite GetLocationImage(const QString& aid);
    AudioClip GetLocationIdle(const QString& aid);
    AudioClip GetMusicClip(const QString& name) const;

    // The reader's looks.
    std::shared_ptr<Package> GetUIBundle() const { return CurrentBRBundle; }
    /// The text of the book's own data-only template.
    Result<QByteArray> GetUITemplate() const;
    bool IsUIStandartized() const { return Meta.StandartizedUI || Meta.UniqueID == u"Brivant_1"; }
    /// Null when the book has no offers.
    std::shared_ptr<Package> GetOfferBundle() const { return CurrentOfferBundle; }

    AJGridAssetJSON AssetsByChapterGrid;
    QString CurrentBookUID;
    AJLinkerMeta Meta;

private:
    using Packages = std::vector<std::shared_ptr<Package>>;

    // A book's files are read on worker threads while frames go on: a chapter's may hold many megabytes.
    Routine ReadBook(Packages packages, Callback<bool> done, Callback<QString> error);
    Routine ReadChapter(int n, Callback<bool> done, Callback<QString> error);

    int GetChapterNByAssetAID(const QString& aid) const;
    /// The earliest chapter that lists any of the assets which share a file with this one; -1 for none.
    template <class Asset>
    int FirstChapterSharing(const std::vector<Asset>& assets, const Asset& asset, QString Asset::*file) const;
    const Package* GetPackageByChapterN(int n);
    std::map<QString, Sprite> GetAllSpritesFromChAtlas(const AJMetaCharacterData& character);
    std::vector<const AJMetaCharacterData*> GetPossibleCharactersOfThisChapter(int n) const;

    GameController& GC;
    /// The files of the packages last arrived; a new load or an unload ends it.
    RoutineHandle reading_;
    bool InitLoadWasContinuingChapter = false;
    std::shared_ptr<Package> CurrentBinBundle;
    std::shared_ptr<Package> CurrentBRBundle;
    std::shared_ptr<Package> CurrentOfferBundle;
    std::shared_ptr<Package> CurrentChapterBundle;
    Packages AllChaptersBundles;
    std::shared_ptr<const AJLinkerOutputBase> BaseJSONFile;
    std::shared_ptr<const AJLinkerOutputChapterFlow> CurrentChapterFlow;
    AJLocalizInJSONFile SharedStrings;
    AJLocalizInJSONFile CurrentChapterStrings;
    std::map<QString, AudioClip> BookMusic;
    std::map<QString, Sprite> CurrentChapterCharacters;
};

} // namespace fablewick
