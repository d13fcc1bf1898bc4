/*
 * Checks the table of translations for consistency and the functions that turn it into text on
 * screen. Localiz and LocalizController are used through static calls and hold the current
 * language and dictionary for the whole process. Each test therefore loads the language or
 * dictionary it needs before it asks for a text. A text that cannot be given comes back as its key
 * behind a # sign.
 */
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "core/texts/LocalizTable.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

// Gives the argument numbers of a text, sorted and without repeats, so translations may reorder or
// repeat them. Both "{1} of {0}" and "{0}, {1}, {0:a|b}" give 0 and 1.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(R"(\{(\d+)[^}]*\})");
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found += match.captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

/// How many forms each counted word has: Russian tells one, few and many apart.
std::vector<qsizetype> CountedForms(const QString& text) {
    // Matches a placeholder with at least one bar. The forms are one more than the bars:
    // {0:день|дня|дней} has two bars and so three forms.
    static const QRegularExpression counted(R"(\{\d+:([^}]*\|[^}]*)\})");
    std::vector<qsizetype> forms;
    for (const auto& match : counted.globalMatch(text))
        forms.push_back(match.captured(1).count(u'|') + 1);
    return forms;
}

TEST(LocalisationTable, HasEveryKeyOnceInFiveLanguagesWithTheSamePlaceholders) {
    const LocalizTable table = LocalizTable::Load();
    // An empty table would let every check in the loop pass unseen.
    ASSERT_FALSE(table.dataArray.empty());
    QSet<QString> seen;
    for (const LocalizTableData& row : table.dataArray) {
        SCOPED_TRACE(row.id.toStdString());
        EXPECT_FALSE(seen.contains(row.id));
        seen += row.id;
        for (const QString& text : {row.russian, row.english, row.spanish, row.french, row.deutsch}) {
            EXPECT_FALSE(text.trimmed().isEmpty());
            EXPECT_EQ(Placeholders(text), Placeholders(row.english)) << text;
            EXPECT_TRUE(TryFormat(text, FormatArgs(8, 0))) << text;
            // Russian texts need three forms for each counted word, the other four languages two.
            const qsizetype forms = text == row.russian ? 3 : 2;
            for (const qsizetype found : CountedForms(text))
                EXPECT_EQ(found, forms) << text;
        }
        // French sets these marks off by a space at which no line may break.
        static const QRegularExpression breakableSpace(" [?!:;»]|« ");
        EXPECT_FALSE(row.french.contains(breakableSpace)) << row.french;
        // Apostrophes are the typographic ones, as in the rest of the texts.
        for (const QString& text : {row.french, row.english})
            EXPECT_FALSE(text.contains(u'\'')) << text;
    }
}

TEST(Languages, FollowTheDevice) {
    // The tags on the right are the game's own, such as ge and sp, and differ from the device's
    // codes. Ukrainian and Belarusian fall to Russian, and a language without a translation, here
    // Portuguese, to English.
    const std::pair<const char*, const char*> tags[] = {{"uk", "ru"}, {"be", "ru"}, {"de", "ge"},
                                                        {"es", "sp"}, {"fr", "fr"}, {"pt", "en"}};
    for (const auto& [device, tag] : tags) {
        LocalizController::LoadLanguage(device);
        EXPECT_EQ(LocalizController::CurrentLanguageTag(), tag);
        EXPECT_EQ(Localiz::IsItCurrentLantuage("RU"), !LocalizController::IsForeignModeActive());
    }
}

TEST(Texts, MarkWhatIsMissingOrDoesNotMatch) {
    Localiz::InitGeneralDict({{"Empty", ""}, {"Two", "{0} of {1}"}}, "English");
    EXPECT_EQ(Localiz::G("Absent"), "#Absent");
    EXPECT_EQ(Localiz::G("Empty"), "#Empty");
    // An empty text counts as absent when asked for plainly, but is returned as it is once
    // arguments are passed. Too few arguments give the mark again.
    EXPECT_EQ(Localiz::G("Empty", {1}), "");
    EXPECT_EQ(Localiz::G("Two", {1}), "#Two");
    EXPECT_EQ(Localiz::G("Two", {1, "three"}), "1 of three");
}

TEST(Texts, CountedWordsTakeTheFormOfTheirLanguage) {
    struct Case {
        const char* language;
        const char* format;
        FormatArg count;
        const char* expected;
    };
    // In Russian the last digits decide, so 21 goes like 1 and 104 like 4, but 11 and 12 take the
    // last form. French uses the singular for 0. With two Russian forms, 5 takes the last one
    // there is.
    const Case cases[] = {
        {"Russian", "{0} {0:день|дня|дней}", 1, "1 день"},
        {"Russian", "{0} {0:день|дня|дней}", 3, "3 дня"},
        {"Russian", "{0} {0:день|дня|дней}", 5, "5 дней"},
        {"Russian", "{0} {0:день|дня|дней}", 11, "11 дней"},
        {"Russian", "{0} {0:день|дня|дней}", 12, "12 дней"},
        {"Russian", "{0} {0:день|дня|дней}", 21, "21 день"},
        {"Russian", "{0} {0:день|дня|дней}", 104, "104 дня"},
        {"Russian", "{0} {0:день|дня|дней}", 0, "0 дней"},
        {"English", "{0} {0:day|days}", 1, "1 day"},
        {"English", "{0} {0:day|days}", 0, "0 days"},
        {"German", "{0} {0:Tag|Tage}", 1, "1 Tag"},
        {"Spanish", "{0} {0:día|días}", 21, "21 días"},
        {"French", "{0} {0:jour|jours}", 0, "0 jour"},
        {"French", "{0} {0:jour|jours}", 2, "2 jours"},
        {"English", "{0} {0:day|days}", 1.5, "1.5 days"},
        {"Russian", "{0} {0:день|дни}", 5, "5 дни"},
    };
    for (const Case& one : cases) {
        Localiz::InitGeneralDict({{"Count", one.format}}, one.language);
        EXPECT_EQ(Localiz::G("Count", {one.count}), one.expected) << one.language << ' ' << one.format;
    }
}

TEST(Texts, FormatTimersPricesAndWeekdays) {
    LocalizController::LoadLanguage("en");
    // Time rounds to whole seconds, so 59.6 shows a full minute, and hours appear only past 3600.
    // Weekdays count from Monday as 0. Of three days the first two are named, and a 9 names none.
    const std::pair<QString, const char*> cases[] = {
        {Localiz::Time(59), "00:59"},
        {Localiz::Time(59.6f), "01:00"},
        {Localiz::Time(3600), "60:00"},
        {Localiz::Time(3661), "01:01:01"},
        {Localiz::Time(-4), "00:00"},
        {Localiz::TimeGiftCalendar(7325, false), "02 : 02 : 05"},
        {Localiz::TimeGiftCalendar(65, true), "1 min 05 s"},
        {Localiz::FDPTextTimer(3599), "59 min"},
        {Localiz::FDPTextTimer(7260), "2 h 1 min"},
        {Localiz::Price("149,00 ₽"), "149 ₽"},
        {Localiz::Price("$1,000.00"), "$1,000"},
        {Localiz::GetUpdatesWeeklyLabel({2}, true), "New chapters on Wednesdays"},
        {Localiz::GetUpdatesWeeklyLabel({2, 5, 6}, false), "New chapters\non Wednesdays and on Saturdays"},
        {Localiz::GetUpdatesWeeklyLabel({9}, true), "New chapters "},
        {Localiz::OptimizeBinVersionToAnalytics("1i1u2p7"), "1i1"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    // Replaces the loaded dictionary, so it has to follow the table above, whose texts are made
    // when the array is built. A format that uses only the hours is accepted, and 60 seconds have
    // none.
    Localiz::InitGeneralDict({{"FDP_TextTimer", "{0} h left"}}, "English");
    EXPECT_EQ(Localiz::FDPTextTimer(60), "0 h left");
}

} // namespace
} // namespace fablewick
