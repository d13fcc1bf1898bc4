/*
 * Maps the device's language code to one column of the interface sheets and hands that column to
 * Localiz as a table from key to text. The chosen language is static, so the language name, the
 * tag and the Russian-only switches follow the last LoadLanguage call, and they say Russian before
 * the first one. Interface texts are then read through Localiz, while the texts of books come from
 * the bundles controller or from the preview data of the server manager.
 */
#include "core/texts/LocalizController.h"

#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizTable.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

using Language = LocalizController::Language;

// Ties a language's name to the row member that holds its texts, so one pointer to member picks
// the column for a whole load.
struct Column {
    const char* name;
    QString LocalizTableData::*text;
};

/// In the order of Language.
constexpr Column Columns[] = {
    {"Russian", &LocalizTableData::russian}, {"English", &LocalizTableData::english},
    {"German", &LocalizTableData::deutsch},  {"French", &LocalizTableData::french},
    {"Spanish", &LocalizTableData::spanish},
};

// A code outside the map gives English: "it" loads the English column, while "uk" loads the
// Russian one. The match is exact, so "ru-RU" would count as unknown.
Language LanguageOfDevice(const QString& code) {
    static const QHash<QString, Language> languages = {
        {"be", Language::Russian}, {"ru", Language::Russian}, {"uk", Language::Russian},
        {"fr", Language::French},  {"de", Language::German},  {"es", Language::Spanish},
    };
    return languages.value(code, Language::English);
}

} // namespace

// Clears the shared pointer only if it is this object's own, so the end of a second controller
// leaves the first one registered.
LocalizController::~LocalizController() {
    if (instance == this)
        instance = nullptr;
}

void LocalizController::Init() {
    if (!instance)
        instance = this;
    LoadLanguage(GC.platform.device.Language());
}

void LocalizController::LoadLanguage(const QString& deviceLanguage) {
    currentLanguage = LanguageOfDevice(deviceLanguage);
    QHash<QString, QString> generalDict;
    for (const LocalizTableData& row : LocalizTable::Load().dataArray) {
        // The first row of an id wins. Sheets are merged in order of file name, so a duplicate in
        // a later sheet is logged and dropped.
        if (generalDict.contains(row.id))
            Log::Warning("Key already exist");
        else
            generalDict.insert(row.id, row.*Columns[int(currentLanguage)].text);
    }
    Localiz::InitGeneralDict(std::move(generalDict), CurrentLanguage());
}

// CurrentLanguageTag cuts its tag from the first two letters of this name, so renaming a column
// changes the tag too.
QString LocalizController::CurrentLanguage() {
    return Columns[int(currentLanguage)].name;
}

QString LocalizController::GetGeneralDictString(const QString& key) {
    return Localiz::Find(key);
}

QString LocalizController::GetShopItemName(int section, int index) {
    // All names of a section stand in one text, so a name can't itself contain a comma. An index
    // outside the list gives an empty string.
    return Localiz::Find(section == 0 ? "ShopDiamondsItemsNames" : "ShopKeysItemsNames")
        .split(u',')
        .value(index);
}

QString LocalizController::GetLocalizedBookUpdateTimer(DateTime update, bool withMinutes) const {
    // A moment already past counts as zero time left, so no part of the timer is negative.
    const TimeSpan left = std::max(update - GC.platform.clock.LocalNow(), TimeSpan{});
    if (withMinutes)
        return Localiz::G("BookUpdateTimerVariantWithMinutes", {left.Days(), left.Hours(), left.Minutes()});
    return Localiz::G("BookUpdateTimer", {left.Days(), left.Hours() + (left.Seconds() > 0 ? 1 : 0)});
}

QString LocalizController::GetBookLocalizString(const QString& textId) const {
    const auto shared = GC.BundlesC->GetSharedStringsValue(textId);
    return shared ? *shared : GC.BundlesC->GetChapterStringsValue(textId);
}

QString LocalizController::GetBookName(const QString& bookId) const {
    return PreviewText(bookId, "BookName");
}

QString LocalizController::GetBookDescription(const QString& bookId) const {
    return PreviewText(bookId, "BookDescription");
}

QString LocalizController::GetBookChapterDescription(const QString& bookId, int chapterIndex) const {
    // Entries are numbered from one: index 0 reads "BookChapter1". The sum is made in 64 bits, so
    // even the largest int does not overflow.
    return PreviewText(bookId, "BookChapter" + QString::number(qint64(chapterIndex) + 1));
}

// An unknown book and a preview without the entry both give an empty string, so callers can't tell
// the two apart.
QString LocalizController::PreviewText(const QString& bookId, const QString& entry) const {
    const auto book = GC.ServerM->getBookInfoByID(bookId);
    return book ? book->PreviewInfo.GetDescriptions().Find(entry).value_or(QString()) : QString();
}

} // namespace fablewick
