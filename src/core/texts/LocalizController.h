#pragma once

#include "platform/loop/Component.h"
#include "platform/loop/DateTime.h"

namespace fablewick {

class GameController;

/// Chooses the interface language, once for the run, and looks up the texts of books.
class LocalizController : public Component {
public:
    enum class Language { Russian, English, German, French, Spanish };

    explicit LocalizController(GameController& gc) : GC(gc) {}
    ~LocalizController() override;

    static LocalizController* Instance() { return instance; }

    void Init();
    /// Builds the general table for a device's language code.
    static void LoadLanguage(const QString& deviceLanguage);

    static QString CurrentLanguage();
    /// "ru", "en", "ge", "fr" or "sp", as the chat-stories server spells them.
    static QString CurrentLanguageTag() { return CurrentLanguage().first(2).toLower(); }
    static bool IsForeignModeActive() { return currentLanguage != Language::Russian; }
    /// The social features offer VK instead of Facebook.
    static bool ShowVk() { return currentLanguage == Language::Russian; }

    static QString GetGeneralDictString(const QString& key);
    /// Section 0 is diamonds; any other is keys.
    static QString GetShopItemName(int section, int index);
    /// The time left until that moment of the device's local time.
    QString GetLocalizedBookUpdateTimer(DateTime update, bool withMinutes) const;

    /// A text of the open book: from its shared strings, else the current chapter's, else empty.
    QString GetBookLocalizString(const QString& textId) const;
    QString GetBookName(const QString& bookId) const;
    QString GetBookDescription(const QString& bookId) const;
    QString GetBookChapterDescription(const QString& bookId, int chapterIndex) const;

private:
    QString PreviewText(const QString& bookId, const QString& entry) const;

    static inline LocalizController* instance = nullptr;
    static inline Language currentLanguage = Language::Russian;

    GameController& GC;
};

} // namespace fablewick
