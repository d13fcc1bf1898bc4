/*
 * Turns catalogue entries into the book tiles of the main menu. Fill takes the book's standing,
 * sets the cover, badges and open handler, and leaves the lock to FillLock. Along the way the
 * object remembers the locked book with the earliest unlock date, so NearestUpdate is complete
 * only after the last tile is filled. The placeholder for a coming book leaves early and takes no
 * part in this.
 */
#include "menu/main/BookTiles.h"

#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "core/widgets/PressBookAnim.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "menu/main/BookFacts.h"
#include "platform/scene/Stage.h"

#include <QStringBuilder>

namespace fablewick {

// The VIP state and the labels are read once, so the tiles of one build agree; a later change of
// either needs a new BookTiles.
BookTiles::BookTiles(GameController& gc)
    : GC(gc), vip_(gc.Shop->GetVIPSubscriptionState()), newLabel_(Localiz::G("BookNewLabel").toUpper()),
      weeklyLabel_(Localiz::G("BookUpdWeeklyLabel").toUpper()) {}

void BookTiles::Fill(Node& node, const AvailableBookInfo& book) {
    node.SetName(book.UID);
    PressBookAnim& tile = *node.GetComponent<PressBookAnim>();
    if (book.UID == u"NewBookSoon")
        return FillPlaceholder(tile);

    const BookStanding standing = StandingIn(book, GC);
    if (standing.dayPass && !standing.finished)
        GC.MenuUI->FDP_UI->RegisterFDPBookCoverInMainMenu(
            *Stage::Current().Instantiate("FDP_Frame", *tile.CoverImg));
    // A book's name is read from its preview package, which few of a large catalogue's tiles need.
    node.SetAccessibleNameSource([&gc = GC, id = book.UID] { return gc.LocalizC->GetBookName(id); });
    tile.CoverImg->SetSprite(book.PreviewInfo.GetPreviewCover());
    // The total is the VIP count for everyone: at chapter 3, with 5 chapters open to the player
    // and 6 to VIP, the label reads 3/6.
    tile.ProgressLabel->SetText(QString::number(standing.chapter) % u'/' %
                                QString::number(standing.availableToVip));
    tile.NewBlockTF->SetActive(book.New);
    tile.NewLabel->SetText(newLabel_);
    tile.UpdatesWeeklyBlockTF->SetActive(standing.weekly && !standing.IsPastLastChapter());
    tile.UpdWeeklyLabel->SetText(weeklyLabel_);
    tile.FinishMarkBlockTF->SetActive(standing.finished);
    FillLock(tile, standing);
    // The id is copied into the handler, which runs long after the reference to the book may have
    // gone.
    tile.SetOpenHandler([menu = GC.MenuUI, id = book.UID] { menu->OpenCurrentBook(id); });
}

void BookTiles::FillPlaceholder(PressBookAnim& tile) {
    for (Node* part : tile.Host().Children())
        part->SetActive(part == tile.BorderImg);
    // The word is a text of its own, so that it speaks every language of the interface.
    tile.BorderImg->SetSource("menu/soon");
    tile.BorderImg->Require("SoonLabel")->SetActive(true);
    tile.Remove();
}

void BookTiles::FillLock(PressBookAnim& tile, const BookStanding& standing) {
    const bool locked = standing.AwaitsUpdate();
    tile.LockVIPBlockTF->SetActive(locked && vip_ && !standing.IsPastLastChapter());
    tile.LockRegularBlockTF->SetActive(locked && !vip_);
    if (!locked)
        return;

    auto* text = (vip_ ? tile.LockVIPBlockTF : tile.LockRegularBlockTF)->Require<Label>("Text");
    const std::optional<DateTime> unlock = standing.UnlockDate();
    text->SetText(UpdateCountdown(unlock, false, GC));
    // Books compete by unlock date, but the record keeps the announced update. An update on day 1
    // that unlocks on day 8 for this player loses to a book unlocking on day 5; on equal dates the
    // tile filled first stays.
    if (unlock && (!nearest_ || *unlock < nearestUnlock_)) {
        nearest_ = UINearestBookTimer{.UpdateTime = standing.nextUpdate, .TxtComp = text};
        nearestUnlock_ = *unlock;
    }
}

} // namespace fablewick
