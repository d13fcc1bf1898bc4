/*
 * Spends a press of the back key on one action, trying the handlers in a fixed order. A blocking
 * screen or a modal social window swallows the press; then the chat stories and the open menu
 * screens may take it. What is left goes to the reader's offer or chapter-end window, or to the
 * way out of the menu.
 */
#include "menu/main/BackKey.h"

#include "chatstories/ModuleC.h"
#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/shop/ShopUIController.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/dates/DatingsController.h"
#include "menu/prebook/PreBookUIController.h"
#include "menu/settings/SettingsUIScreen.h"
#include "platform/Platform.h"
#include "reader/UIBookInfo.h"
#include "social/Social_Module.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

bool IsBlocked(const MenuUIController& menu) {
    return menu.isLoadingScreenOpened() || menu.GameLoadingUI.isOpened() || menu.SponsorUI->isOpened() ||
           menu.LockEscapeHandlerState;
}

/// False when none is open.
bool CloseMenuScreen(GameController& GC) {
    const MenuUIController& menu = *GC.MenuUI;
    if (GC.CalendarC->IsOpened())
        GC.CalendarC->Close();
    else if (menu.VIPUI->isOpened())
        menu.VIPUI->Close();
    else if (menu.ShopUI->isOpened())
        menu.ShopUI->Close();
    else if (menu.SettingsUI->isOpened())
        menu.SettingsUI->Close();
    else
        return GC.Social_ModuleC->CloseProfile() || GC.DatesC->CloseDatePage();
    // Reached when a branch above has closed its screen. The last branch reports for itself, and
    // tries the date page only if no profile was closed.
    return true;
}

void LeaveMenu(GameController& GC) {
    if (GC.MenuUI->PreBookUI->isOpened())
        return GC.MenuUI->PreBookUI->Close();
    GC.MenuUI->OpenAskWindow(Localiz::G("GameExitConfirmation"), [&GC](bool yes) {
        if (yes)
            GC.platform.device.Quit();
    });
}

} // namespace

void HandleBackKey(GameController& GC) {
    // The order matters, because the last two calls act as well as answer: a blocked menu must
    // stop the press before either of them runs.
    if (IsBlocked(*GC.MenuUI) || GC.Social_ModuleC->HasModalWindow() ||
        GC.ChatStories_ModuleC->HandleBackKey() || CloseMenuScreen(GC))
        return;
    UIBookInfo* reader = GC.BookC->GetBookUIC();
    const bool offerShown = reader && reader->IsOfferWindowShowed();
    const bool reading = reader && GC.BookC->IsOpeningRightNow;
    // A separate version leaves this way even while a book is open. Past this point reader is not
    // null, since both flags require it.
    if (GameController::IsItSeparateVersion() || !(reading || offerShown))
        return LeaveMenu(GC);
    if (GC.BookC->GetLockEscapeHandlerState())
        return;
    // Hiding the chapter-end window also closes the book.
    offerShown ? reader->CloseOfferWindow() : reader->HideEndChapterWindow();
}

} // namespace fablewick
