#pragma once

#include "core/net/model/ServerStoriesJSONData.h"
#include "story/catalogue/BookPreviewInfo.h"

#include <QHash>

namespace fablewick {

/// How many chapters are out, and when the next one comes.
struct AvailableBookProfile {
    AvailableBookProfile() = default;
    explicit AvailableBookProfile(const ServerBookData& book);

    int GetAvailableChaptersCount(bool vip) const {
        return vip ? AvailableChaptersCountVIP : AvailableChaptersCount;
    }
    /// UTC; zero ticks when no date is announced.
    DateTime GetNextUpdateDate(bool vip) const { return vip ? VIPTimer : RegularTimer; }

    int AvailableChaptersCount = 0;
    int AvailableChaptersCountVIP = 0;
    DateTime RegularTimer;
    DateTime VIPTimer;
};

/// A book of the catalogue, as the application uses it.
struct AvailableBookInfo {
    AvailableBookInfo() = default;
    AvailableBookInfo(const ServerBookData& book, int buildNumber, const QString& language);

    QString UID;
    bool IsItDating = false;
    bool New = false;
    bool IsReadyForThisClientVersion = false;
    int DiamondsForUnlock = 0;
    bool UnlockingForDiamonds = false;
    bool UpdatesWeekly = false;
    std::vector<int> UpdateWeeklyDays;
    BookVersionInfo Versions;
    BookPreviewInfo PreviewInfo;
    AvailableBookProfile Profile;
    std::vector<QString> AdditionalLocalizes;
};

using BookList = std::vector<std::shared_ptr<AvailableBookInfo>>;

/// The books of a catalogue in its order, found by id without a search: the menu asks for each of its
/// tiles. A book's id does not change once it is on the shelf.
class BookShelf {
public:
    BookShelf() = default;
    explicit BookShelf(BookList books);

    void Add(std::shared_ptr<AvailableBookInfo> book);
    /// Null for an unknown id. Of two books with one id, the first counts.
    std::shared_ptr<AvailableBookInfo> Find(const QString& id) const;

    const BookList& List() const { return books_; }
    BookList::const_iterator begin() const { return books_.begin(); }
    BookList::const_iterator end() const { return books_.end(); }
    const std::shared_ptr<AvailableBookInfo>& front() const { return books_.front(); }
    std::size_t size() const { return books_.size(); }
    bool empty() const { return books_.empty(); }

private:
    BookList books_;
    QHash<QString, std::shared_ptr<AvailableBookInfo>> byId_;
};

} // namespace fablewick
