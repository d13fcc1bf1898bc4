/*
 * Turns the server's book records into the catalogue entries the client uses and keeps them on a
 * shelf, in order of arrival and searchable by id.
 */
#include "story/catalogue/AvailableBookInfo.h"

namespace fablewick {

// A date that cannot be parsed becomes a default DateTime, and both timers start out equal.
AvailableBookProfile::AvailableBookProfile(const ServerBookData& book)
    : AvailableChaptersCount(book.Profiles.Public.AvailableChapters),
      AvailableChaptersCountVIP(book.Profiles.Public.AvailableChaptersForVIP),
      RegularTimer(ParseCatalogueDate(book.UpdateDate_UTC).value_or(DateTime{})), VIPTimer(RegularTimer) {}

// Weekly updates need a first entry other than -1; an empty list means none.
AvailableBookInfo::AvailableBookInfo(const ServerBookData& book, int buildNumber, const QString& language)
    : UID(book.UniqueID), IsItDating(book.IsItDating), New(book.New),
      IsReadyForThisClientVersion(buildNumber >= book.MinClientVersion),
      DiamondsForUnlock(book.DiamondsForUnlock), UnlockingForDiamonds(book.DiamondsForUnlock > 0),
      UpdatesWeekly(!book.UpdatesWeekly.empty() && book.UpdatesWeekly.front() != -1),
      UpdateWeeklyDays(book.UpdatesWeekly), Versions(book.Profiles.Public.Versions),
      PreviewInfo(book.UniqueID, language), Profile(book), AdditionalLocalizes(book.AdditionalLocalizes) {}

BookShelf::BookShelf(BookList books) {
    for (auto& book : books)
        Add(std::move(book));
}

void BookShelf::Add(std::shared_ptr<AvailableBookInfo> book) {
    // With duplicate ids the first book is the one found, though the list keeps both.
    if (!byId_.contains(book->UID))
        byId_.insert(book->UID, book);
    books_.push_back(std::move(book));
}

std::shared_ptr<AvailableBookInfo> BookShelf::Find(const QString& id) const {
    // Null for an unknown id.
    return byId_.value(id);
}

} // namespace fablewick
