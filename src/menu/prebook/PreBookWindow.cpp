/*
 * Fills the window before reading from the book's information and the player's standing in it.
 * FillPreBookWindow works out the standing once, writes the cover, texts and progress, then picks
 * one button and hides its neighbours. It keeps no state and changes no saved data; the chosen
 * button is returned so that the caller can act on it. Parts are found by name, so the names here
 * must match the window's layout.
 */
#include "menu/prebook/PreBookWindow.h"

#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "core/widgets/View.h"
#include "economy/shop/ShopInfo.h"
#include "menu/main/BookFacts.h"
#include "platform/scene/Button.h"

namespace fablewick {
namespace {

// The table is indexed by the enum's value, so a new button needs its row at the same position. A
// null text key marks the timer, whose text is a countdown.
struct ButtonLook {
    const char* name;
    const char* textKey;
};

/// In the order of PreBookButton.
constexpr ButtonLook Buttons[] = {
    {"StartFirstChapterForDiamonds", "PreBookStartForDiamonds"},
    {"RestartBookButton", "RestartBookButton"},
    {"TimerButton", nullptr},
    {"ContinueButton", "PreBookContinueButton"},
    {"StartChapterButtonFree", "PreBookStartChapterLabelButton"},
    {"StartChapterButton", "PreBookStartChapterLabelButton"},
    {"StartFirstChapter", "PreBookStartBook"},
};

/// 0 for a book that is not part of a series.
int SeasonOf(const QString& bookId) {
    static const QHash<QString, int> seasons{
        {"Brivant_1", 1}, {"Verdane_1", 1}, {"Brivant_2", 2}, {"Verdane_2", 2}};
    // An unknown id gives 0, the default of an int in QHash, so a new season shows as a book
    // without one until it is added above.
    return seasons.value(bookId);
}

void FillDescription(const View& window, const QString& bookId, const GameController& GC) {
    const int season = SeasonOf(bookId);
    Node& withSeason = window.Part("DescriptionWithSeasonBlock");
    Node& withoutSeason = window.Part("DescriptionWithoutSeasonBlock");
    // One block is shown and the description goes into that one. The season label is written
    // either way, which does no harm while its block is hidden.
    withSeason.SetActive(season > 0);
    withoutSeason.SetActive(season == 0);
    withSeason.Require<Label>("SeasonLabel")->SetText(Localiz::G("PreBookSeasonLabel", {season}));
    (season > 0 ? withSeason : withoutSeason)
        .Require<Label>("DescriptionText")
        ->SetText(GC.LocalizC->GetBookDescription(bookId));
}

void ShowButton(const View& window, PreBookButton chosen, const AvailableBookInfo& book,
                const BookStanding& standing, const GameController& GC) {
    const ButtonLook& look = Buttons[int(chosen)];
    auto& button = window.Part<Button>(look.name);
    // Whatever else shares the button's parent is hidden, so that parent should hold nothing but
    // alternative buttons.
    for (Node* other : button.Parent()->Children())
        other->SetActive(other == &button);

    auto& text = *button.Require<Label>("Text");
    if (chosen == PreBookButton::Timer) {
        text.SetText(UpdateCountdown(book.Profile.GetNextUpdateDate(true), true, GC));
        // It leads to the VIP window, which has nothing for a player who is VIP.
        button.SetInteractable(!GC.Shop->GetVIPSubscriptionState());
        // Leaves before the text lookup below, which needs the key that the timer lacks.
        return;
    }
    // A finished book was unlocked already: its diamond button reads it again, at the same price rule.
    const bool again = standing.finished || standing.IsPastLastChapter();
    text.SetText(
        Localiz::G(chosen == PreBookButton::ForDiamonds && again ? "RestartBookButton" : look.textKey));
    if (chosen == PreBookButton::ForDiamonds) {
        // Shows 0 once the unlock is paid, to match the price that UnlockAndStart will take.
        const bool paid = GC.DataC->GetBookData(book.UID)->DiamondsWerePaid;
        button.Require<Label>("Count")->SetText(QString::number(paid ? 0 : book.DiamondsForUnlock));
    }
}

} // namespace

PreBookButton FillPreBookWindow(const View& window, const AvailableBookInfo& book, const GameController& GC) {
    const BookStanding standing = StandingIn(book, GC);
    window.Part<Picture>("BookCover").SetSprite(book.PreviewInfo.GetPreviewCover());
    FillDescription(window, book.UID, GC);
    window.SetText("ChapterText", standing.finished
                                      ? Localiz::G("BookIsFinishedAnnotation")
                                      : GC.LocalizC->GetBookChapterDescription(book.UID, standing.chapter));

    const int total = standing.availableToVip;
    // The cast keeps the fraction: 3 of 12 gives 0.25, where whole numbers would give 0. A book
    // with no chapters shows an empty bar instead of dividing by zero.
    window.Part<Picture>("ProgressBarFill").SetFillAmount(total > 0 ? qreal(standing.chapter) / total : 0);
    window.SetText("ProgressValue", Format("{0} / {1}", standing.chapter, total));
    window.Part("UpdatesWeeklyBlock").SetActive(book.UpdatesWeekly);
    window.SetText("UpdatesWeeklyBlock/Text", Localiz::GetUpdatesWeeklyLabel(book.UpdateWeeklyDays, true));

    // Said before any price is paid, so that the first chapter need not say it again.
    window.Part("LanguageNotice").SetActive(IsUntranslatedForPlayer(book.UID, GC));

    const PreBookButton button = ChoosePreBookButton(standing);
    ShowButton(window, button, book, standing, GC);
    // PreBookUIController::Open uses this to offer keys to a player who has none.
    return button;
}

} // namespace fablewick
