#pragma once

#include "core/net/model/ServerStoriesJSONData.h"
#include "story/catalogue/BookPreviewInfo.h"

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

} // namespace fablewick
