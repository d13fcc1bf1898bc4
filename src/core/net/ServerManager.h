#pragma once

#include "platform/loop/Component.h"
#include "story/catalogue/AvailableBookInfo.h"
#include "story/packages/BundleTypeE.h"

namespace fablewick {

class GameController;
class GameLoadingScreenUI;

/// A genre that came after this build, and so brings its own name and picture.
struct NewGenreData {
    QString ID;
    /// In Russian.
    QString Name;
    Sprite BckgSprite;
};

/// The client of the content server: it reads the catalogue and answers questions about it.
class ServerManager : public Component {
public:
    explicit ServerManager(GameController& gc) : GC(gc) {}

    /// Reads the catalogue and fetches its previews and new genres. A book keeps its earlier preview
    /// until its new one is there. A read that a later one overtakes is dropped without a call.
    void GetIndexBooksData(GameLoadingScreenUI* launchScreen, Callback<std::vector<ServerGenreData>> done,
                           Callback<QString> error);

    QString GetStoriesJSONRootUrl() const;
    QString GetBundleRootUrl() const;
    /// The chapter is -1 for every other kind; an empty version means the catalogue's.
    QString GetRelevantBundleName(const QString& bookId, BundleTypeE kind, int chapterN,
                                  const QString& version) const;

    /// Null for an unknown book. A refresh makes new entries, and leaves the old ones to their holders.
    std::shared_ptr<AvailableBookInfo> getBookInfoByID(const QString& bookId) const;
    QString GetAvailableLanguageForThisBook(const QString& bookId) const;
    /// The ids of the books that update weekly.
    std::vector<QString> GetBooksInProgress() const;
    /// With a fresh "Recent" line first.
    const std::vector<ServerGenreData>& GetGenresList();
    /// Null unless the new-genres package describes it. Valid until the next refresh.
    const NewGenreData* IsNewGenreExist(const QString& genreId) const;
    void Check_AB_Verdane_ChDrawnTest();

    /// The latest catalogue; null before the first. The sections that start-up hands out, being the
    /// first catalogue's, stay valid for the whole run.
    std::shared_ptr<const ServerStoriesJSONData> JSONData;
    /// The books that suit the interface language.
    BookShelf AvailableBooks;

private:
    struct Read;

    void OnCatalogue(const QByteArray& text);
    void TakeBooks();
    void FetchNewGenres();
    void Fail(const QString& error);
    Callback<QString> FailureHandler();
    void ParseNewGenresAB(const Package& package);

    GameController& GC;
    std::vector<ServerGenreData> GenreLines;
    std::vector<NewGenreData> NewGenresInfo;
    std::shared_ptr<Read> read_;
};

} // namespace fablewick
