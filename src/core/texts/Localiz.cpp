/*
 * Looks up texts by key in the current language's dictionary, fills in their values, and builds
 * countdowns, prices and update-day labels. The lookups share the dictionary and language that
 * InitGeneralDict sets, so it has to run first. A key without a text comes back as the key behind
 * a '#', which makes a gap visible on screen.
 */
#include "core/texts/Localiz.h"

#include "platform/base/Numbers.h"

#include <QRegularExpression>

namespace fablewick {
namespace {

/// The short form lasts through the sixtieth minute, so one hour reads "60:00".
QString Countdown(float seconds, const QString& shortForm, const QString& longForm) {
    // Rounding comes before the split, so 59.6 seconds read as 1:00 and not 0:60. Negative time
    // counts as zero.
    const int total = std::max(RoundToInt(seconds), 0);
    const int minutes = total / 60;
    return minutes <= 60 ? Format(shortForm, minutes, total % 60)
                         : Format(longForm, minutes / 60, minutes % 60, total % 60);
}

/// One, few (2 to 4, but not 12 to 14) and many, by the last digits.
int RussianPlural(long long number) {
    // 22 gives 1 (few), but 112 leaves tens = 12 and gives 2 (many); 11 is many too, while 21 is
    // singular.
    const long long tens = std::abs(number) % 100, ones = tens % 10;
    if (ones == 1 && tens != 11)
        return 0;
    return ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
}

/// Nothing and one are both singular.
int FrenchPlural(long long number) {
    return std::abs(number) <= 1 ? 0 : 1;
}

PluralRule PluralOf(const QString& language) {
    if (language == Localiz::ru)
        return RussianPlural;
    return language == "French" ? FrenchPlural : OneOrOther;
}

} // namespace

// Both change together, since the language picks the plural rule for the dictionary's texts.
void Localiz::InitGeneralDict(QHash<QString, QString> dictionary, QString language) {
    Dict = std::move(dictionary);
    language_ = std::move(language);
}

QString Localiz::G(const QString& key) {
    const QString text = Find(key);
    return text.isEmpty() ? u'#' + key : text;
}

QString Localiz::G(const QString& key, const FormatArgs& values) {
    const auto format = Dict.constFind(key);
    // Unlike the plain lookup, this does not treat an empty entry as missing; the '#' form is for
    // an absent key or a format that TryFormat turns down.
    const auto text = format == Dict.cend() ? std::nullopt : TryFormat(*format, values, PluralOf(language_));
    return text ? *text : u'#' + key;
}

QString Localiz::G_withGenre(int gender, const QString& forWomen, const QString& forMen,
                             const QString& otherwise) {
    return G(gender == 1 ? forWomen : gender == 2 ? forMen : otherwise);
}

bool Localiz::IsItCurrentLantuage(const QString& tag) {
    const QString lower = tag.toLower();
    // Tags other than these two answer false, even while their language is the current one.
    return (lower == "ru" && language_ == ru) || (lower == "en" && language_ == en);
}

QString Localiz::Time(float seconds) {
    return Countdown(seconds, "{0:00}:{1:00}", "{0:00}:{1:00}:{2:00}");
}

QString Localiz::TimeGiftCalendar(float seconds, bool footer) {
    return footer ? Countdown(seconds, G("CalendarTimerShort"), G("CalendarTimerLong"))
                  : Countdown(seconds, "{0:00} : {1:00}", "{0:00} : {1:00} : {2:00}");
}

QString Localiz::FDPTextTimer(int seconds) {
    const int minutes = std::max(seconds, 0) / 60;
    QString format = G("FDP_TextTimer");
    // Under an hour, everything before the minutes is cut: "{0} h {1} min" at 1500 seconds gives
    // "25 min". The numbered placeholder still finds its value.
    if (const qsizetype start = format.indexOf("{1}"); minutes < 60 && start >= 0)
        format = format.sliced(start);
    return Format(format, minutes / 60, minutes % 60);
}

QString Localiz::Price(QString price) {
    // The lookahead spares thousands: "1.000,00" becomes "1.000", and "4.99" stays.
    static const QRegularExpression zeroFraction(R"([,.]00(?!\d))");
    return price.remove(zeroFraction);
}

QString Localiz::GetUpdatesWeeklyLabel(const std::vector<int>& days, bool oneLine) {
    const QStringList names = G("UpdatesWeeklyArray").split(u',');
    // An index outside the list yields an empty name, and days after the second are ignored.
    QString dayText = days.empty() ? QString() : names.value(days[0]);
    if (days.size() > 1)
        dayText = G("UpdatesWeeklyAddTwoDays", {dayText, names.value(days[1])});
    return G("UpdatesWeeklyBase") + (oneLine ? u' ' : u'\n') + dayText;
}

QString Localiz::OptimizeBinVersionToAnalytics(const QString& version) {
    // Cuts at the first 'p' and then at the first 'u', so "1.2p3" and "1.2u4p3" both give "1.2".
    return version.isEmpty() ? version : version.section(u'p', 0, 0).section(u'u', 0, 0);
}

} // namespace fablewick
