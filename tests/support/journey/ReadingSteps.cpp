/*
 * Reads a story through the application's own screens, by taps and waits. A book is opened by
 * passing the menu and its intro; after that, steps such as NextLine and Choose end by waiting
 * until the story needs the reader again, at a line, a choice, a wardrobe or the chapter's end.
 * ReadOn picks the step that fits the moment, and ReadUntil repeats it until a condition holds.
 * The waits matter because the next step looks at the book's state at once.
 */
#include "core/texts/Localiz.h"
#include "platform/base/Format.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/model/DialogChoice.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

const QString ReadingArea = "ContinueHandlerWrapper";

// An entry without a price passes, and so does one priced in anything but diamonds or keys.
bool IsFreeToTake(const ChoiceEntry& entry) {
    const auto* price = entry.As<ChoiceEntryWithPrice>();
    return entry.IsAllowed() && !(price && (price->IsInDiamonds() || price->IsInKeys()));
}

} // namespace

void Journey::OpenBook(const QString& bookId) {
    TapBook(bookId);
    TapReadButton();
    WaitForBook();
    PassIntro();
}

void Journey::PassIntro(const QString& heroName) {
    // A book in English only says so as it opens.
    if (const QString untranslated = Localiz::G("UnvailableLanguageForBook");
        IsShown("InformationWindow") && Text("InformationWindow/Text") == untranslated)
        DismissMessage(untranslated);
    while (IsShown("ChooseYourLook/AcceptButton"))
        Tap("ChooseYourLook/AcceptButton");
    if (IsShown("TypeYourName/AcceptButton")) {
        if (!heroName.isEmpty())
            Type("TypeYourName/InputField", heroName);
        Tap("TypeYourName/AcceptButton");
    }
    WaitForStory();
}

void Journey::WaitForStory() {
    const BookController& book = *GC().BookC;
    WaitUntil("the story waits for the reader", [&] {
        // A closed book or a finished chapter also ends the wait, as no further line would come.
        if (!book.IsOpeningRightNow || IsAtChapterEnd())
            return true;
        if (book.IsWardrobeActive())
            return IsShown("Wardrobe/AcceptButton");
        if (book.CurrentChoice())
            return IsShown("ChoiceBlock/0");
        const AJObj* object = book.FlowPlayer->CurrentObject();
        return object && object->EType == AJType::DialogueFragment && IsShown(ReadingArea);
    });
}

QString Journey::CurrentLine() const {
    return GC().BookC->FlowPlayer->GetCurrentObjectId();
}

bool Journey::IsAtChapterEnd() const {
    return IsShown("EndChapterWindow");
}

void Journey::NextLine() {
    const BookController& book = *GC().BookC;
    const auto point = book.GetLastPointSnapshot();
    const QString line = CurrentLine();
    // These checks compare with what was read before the first tap, so both values have to be
    // taken ahead of the loop.
    const auto movedOn = [&] {
        return book.GetLastPointSnapshot() != point || CurrentLine() != line || book.CurrentChoice() ||
               !IsShown(ReadingArea);
    };
    // The first tap may only finish the typing.
    for (int taps = 0; taps < 2 && (taps == 0 || !movedOn()); ++taps)
        Tap(ReadingArea);
    if (!movedOn())
        Abort("The story does not go on from " + line);
    WaitForStory();
}

void Journey::Choose(int entry) {
    Tap(Format("ChoiceBlock/{0}", entry));
    WaitForStory();
}

void Journey::ChooseOutfit(int outfit) {
    // Outfits count from 0 here and from 1 on the screen, so outfit 0 taps 1Variant.
    Tap(Format("Wardrobe/{0}Variant", outfit + 1));
    Tap("Wardrobe/AcceptButton");
    if (!GC().BookC->IsWardrobeActive())
        WaitForStory();
}

void Journey::ReadOn() {
    const BookController& book = *GC().BookC;
    if (book.GetBookUIC()->IsOfferWindowShowed())
        return PressBack();
    if (book.IsWardrobeActive())
        return ChooseOutfit(0);
    const auto choice = book.CurrentChoice();
    if (!choice)
        return NextLine();

    // A choice that is met again gets the next answer, which leads out of a story's loops.
    std::vector<int> open;
    for (size_t i = 0; i < choice->Entries.size(); ++i) {
        if (IsFreeToTake(*choice->Entries[i]))
            open.push_back(int(i));
    }
    if (open.empty())
        Abort("No answer is free at " + CurrentLine());
    // With entries 0 and 2 free, the first meeting takes 0, the second 2 and the third 0 again.
    // The count is kept per RootTechID.
    Choose(open[choicesMet_[choice->RootTechID]++ % open.size()]);
}

void Journey::ReadUntil(const QString& what, const std::function<bool()>& condition) {
    constexpr int patience = 1000;
    for (int steps = 0; !condition(); ++steps) {
        // The condition is tested before this, so ReadToChapterEnd succeeds at the chapter's end,
        // where ReadToChoice aborts.
        if (steps == patience || IsAtChapterEnd() || !GC().BookC->IsOpeningRightNow)
            Abort("The reading ended before " + what);
        ReadOn();
    }
}

void Journey::ReadToChoice() {
    ReadUntil("a choice", [this] { return GC().BookC->CurrentChoice() != nullptr; });
}

void Journey::ReadToChapterEnd() {
    ReadUntil("the chapter's end", [this] { return IsAtChapterEnd(); });
}

void Journey::ContinueToNextChapter() {
    Tap("EndChapterWindow/ContinueButtonRight/Button");
    // WaitForStory returns at once while this window shows, so the window must be gone first.
    WaitUntilGone("EndChapterWindow");
    WaitForBook();
    WaitForStory();
}

void Journey::RestartIntoBook() {
    Restart();
    // Nothing is tapped here: the application has to come back into the book by itself.
    WaitForStartUp();
    WaitForBook();
    WaitForStory();
}

} // namespace fablewick
