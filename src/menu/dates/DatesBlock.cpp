/*
 * Fills the row of dating stories, its tiles and the page of a single story. A tile knows just its
 * story's ID and asks DatingsController for the page. The page chooses its button's action once,
 * in Init, and Read carries it out through PreBookUIController.
 */
#include "menu/dates/DatesBlock.h"

#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "menu/MenuUIController.h"
#include "menu/dates/DatingsController.h"
#include "menu/main/BookFacts.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/scene/Stage.h"

namespace fablewick {

namespace Dates {

void DatesBlock::Init(const ServerDatesConfig& config) {
    Node& container = *Host().Require("Content");
    for (const ServerDatingData& date : config.Dates) {
        // An ID without book information gets no tile; if that leaves the container without
        // children, the empty state shows.
        if (const auto book = GC.ServerM->getBookInfoByID(date.ID))
            Stage::Current().Open<DateItem>("DateItem", container, GC)->Init(*book);
    }
    Host().Require("EmptyState")->SetActive(container.ChildCount() == 0);
}

void DateItem::Init(const AvailableBookInfo& book) {
    dateID = book.UID;
    Host().SetName(dateID);
    Host().Require<Picture>("Image")->SetSprite(book.PreviewInfo.GetPreviewCover());
    Host().Require<Label>("DateName")->SetText(GC.LocalizC->GetBookName(dateID));
    Host().Require("FinishedState")->SetActive(GC.DataC->IsBookFinished(dateID));
}

void DateItem::Open() {
    GC.DatesC->OpenDatePage(dateID);
}

void DatePage::Init(const AvailableBookInfo& book) {
    dateID = book.UID;
    const Node& page = Host();
    page.Require<Picture>("Image")->SetSprite(book.PreviewInfo.Date_GetLoadingCover());
    page.Require<Label>("Title")->SetText(GC.LocalizC->GetBookName(dateID));
    page.Require<Label>("Description")->SetText(GC.LocalizC->GetBookDescription(dateID));
    page.Require("LanguageNotice")->SetActive(IsUntranslatedForPlayer(dateID, GC));
    page.Require<Label>("Price/Count")->SetText(QString::number(book.DiamondsForUnlock));

    PreBookUIController* road = GC.MenuUI->PreBookUI;
    const auto saved = GC.DataC->GetBookData(dateID);
    // A price of 30 shows until it is paid; a free story never shows one.
    bool priced = book.DiamondsForUnlock > 0 && !saved->DiamondsWerePaid;
    const char* labelKey = "dates_start_reading";
    action_ = [road] { road->UnlockForDiamondsHandler(); };
    // The order matters: a finished story offers a restart even if its current chapter is paid.
    // When neither case holds, the action set above stays, which unlocks the story.
    if (saved->Finished) {
        labelKey = "RestartBookButton";
        action_ = [road] { road->RestartBook(); };
    } else if (saved->WasCurrentChapterPaid) {
        priced = false;
        labelKey = "PreBookContinueButton";
        action_ = [road] { road->ContinueHandler(); };
    }

    auto* buttonLabel = page.Require<Label>("ReadButton/Text");
    buttonLabel->SetText(Localiz::G(labelKey));
    page.Require("Price")->SetActive(priced);
    // Without the price beside it, the label goes back to its anchor.
    if (!priced)
        buttonLabel->SetAnchoredPosition({});
}

void DatePage::Read() {
    // Open comes first, so that the action finds this story set up. Close comes last, because it
    // destroys the node that holds dateID and action_.
    GC.MenuUI->PreBookUI->Open(dateID, true, true);
    action_();
    Close();
}

void DatePage::Close() {
    Host().Destroy();
}

} // namespace Dates

} // namespace fablewick
