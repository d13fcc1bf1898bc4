#pragma once

#include "platform/base/Format.h"

#include <QHash>

namespace fablewick {

/// The texts of the interface language, and the formats of timers, prices and weekdays.
class Localiz {
public:
    static constexpr auto ru = "Russian";
    static constexpr auto en = "English";

    static void InitGeneralDict(QHash<QString, QString> dictionary, QString language);

    /// The key's text; "#" and the key when it has none.
    static QString G(const QString& key);
    /// The key's text with the values filled in; "#" and the key when it is missing or they do not match.
    static QString G(const QString& key, const FormatArgs& values);
    /// Gender 1 is a woman and 2 a man.
    static QString G_withGenre(int gender, const QString& forWomen, const QString& forMen,
                               const QString& otherwise);
    /// The key's text; empty when it has none.
    static QString Find(const QString& key) { return Dict.value(key); }
    /// For a text from a server, which may be a key or already the words to show.
    static QString KeyOrText(const QString& keyOrText) { return Dict.value(keyOrText, keyOrText); }

    static QString CurrentLanguage() { return language_; }
    /// Knows only the tags "ru" and "en".
    static bool IsItCurrentLantuage(const QString& tag);

    static QString Time(float seconds);
    static QString TimeGiftCalendar(float seconds, bool footer);
    static QString FDPTextTimer(int seconds);
    /// A store's price without a fraction of zero.
    static QString Price(QString price);
    static QString GetUpdatesWeeklyLabel(const std::vector<int>& days, bool oneLine);
    static QString OptimizeBinVersionToAnalytics(const QString& version);

private:
    static inline QHash<QString, QString> Dict;
    static inline QString language_ = ru;
};

} // namespace fablewick
