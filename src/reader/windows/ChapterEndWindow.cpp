/*
 * Ends a chapter or a book: pays the reward, records the progress and shows a window with the ways
 * on. ShowEndChapterWindow wraps the work in one save, and Present writes the texts, arranges the
 * buttons and only then finishes the chapter and pays. From there Continue checks for a key and
 * loads the next chapter, while HideEndChapterWindow and ReadAgain leave by closing the book or
 * restarting the story. The window is hidden between uses, not destroyed, so a new showing has to
 * set again what an earlier one changed.
 */
#include "reader/windows/ChapterEndWindow.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "core/widgets/ButtonAnimations.h"
#include "core/widgets/HelpUI.h"
#include "economy/ModuleHelper.h"
#include "economy/ads/AdController.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "reader/UIBookInfo.h"
#include "story/AIReader.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

using Feel = ReaderContext::Feel;

// Counted in diamonds. The larger amount is for VIP subscribers, and Present sets the reward to 0
// while the day pass is active.
constexpr int Reward = 1;
constexpr int VipReward = 5;
constexpr QPointF DayPassNoticePosition{0, -374};
/// The room between the reward's amount and its diamond, and how far out the diamond may go inside the
/// window.
constexpr qreal RewardIconGap = 10;
constexpr qreal MostRewardIconX = 210;

} // namespace

ChapterEndWindow::ChapterEndWindow(ReaderContext& context, UIBookInfo& screen)
    : context_(context), screen_(screen) {
    parts_.Image(EndChapterWindowTF, "DarkBackground").SetColor(Qt::black);
    heading_.SetRich(true);
    description_.SetFontSize(24);
    description_.SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    description_.SetAnchoredPosition({6.5, -26});
    diamondIcon_.SetAnchoredPosition({140, 62});
    diamondIcon_.SetSize({43.7, 46.3});
    parts_.Text(closeBlock_, "Button/Text").SetText(Localiz::G("InBookEndChapterCloseButton"));
    continueText_.SetText(Localiz::G("InBookEndChapterNCButton"));

    context.AssignHandler(Feel::ScalesAndClicks, parts_.Need(closeBlock_, "Button"),
                          [this] { HideEndChapterWindow(); });
    context.AssignHandler(Feel::ScalesAndClicks, parts_.Need(continueBlock_, "Button"),
                          [this] { ContinueChapterEndWindow(); });
    context.AssignHandler(Feel::ScalesAndClicks, parts_.Need(timerPlate_, "Button"),
                          [this] { BecomeVIPButtonHandler(); });
    continueBlock_.EnsureComponent<BounceButtonAnim>();
    parts_.Text(readAgainBlock_, "Button/Text").SetText(Localiz::G("InBookReadAgainButton"));
    context.AssignHandler(Feel::ScalesAndClicks, parts_.Need(readAgainBlock_, "Button"),
                          [this] { ReadAgain(); });
}

/// Adds what templates do not bring, and gives the timer plate under the name that skins know it by.
Node& ChapterEndWindow::ImproveEndChapterWindow() {
    // This runs while the members are being initialised, called for timerPlate_, so it may use
    // only members declared before that one. timerText_ comes after it and is looked up inside the
    // plate returned here.
    Node& premiumInfo = context_.Instantiate("UI/EndChapterPremiumInfo", EndChapterWindowTF);
    premiumInfo.SetName("TimerBlock");
    premiumInfo.SetAnchoredPosition({12.5, -104});
    premiumInfo.SetActive(false);

    Node& plate = parts_.Need(EndChapterWindowTF, "RestartButtonRight");
    plate.SetName("BecomeVIPButtonRight");
    return plate;
}

void ChapterEndWindow::ShowEndChapterWindow(bool endOfBook, bool reopen) {
    // Released again by each way out of the window: HideEndChapterWindow, Continue and ReadAgain.
    context_.LockEscapeHandlerState = true;
    DC.StopSoundsAndMusic();
    // In this mode nothing is paid and no chapter number is taken back. Otherwise a reopening
    // after chapter 4 finds the book on 5 and shows 5 - 1 = 4. The number is read before Present
    // finishes the chapter, so the texts name the one just read.
    const bool withoutKeys = GC.SeparateVersion_WithoutTicketsMode;
    const bool rewarded = !reopen && !withoutKeys;
    // By the time of a reopening the book stands on the next chapter.
    const int chapterN = DC.GetCurrentChapterN() - (reopen && !withoutKeys ? 1 : 0);

    // A kill must not part the reward from the counts and the advance.
    GC.DataC->SaveTogether([&] {
        // Automatic reading skips the window and, with it, the payment and the finishing calls in
        // Present; the handler below still runs for it.
        if (!context_.IsReadAutomatically())
            Present(endOfBook, chapterN, rewarded);
        if (rewarded) {
            DC.AutoReader().EndChapterOrFinishJumpHandler();
            GC.AskAboutRateTrigger();
            GC.AskAboutSocialTrigger();
        }
        // Comes last because in the separate edition it closes the book, which Present still
        // needs.
        if (endOfBook)
            CountFinishedBook();
    });
}

void ChapterEndWindow::Present(bool endOfBook, int chapterN, bool rewarded) {
    EndChapterWindowTF.SetActive(true);
    // The screen is reused, so the last chapter's blocks may still be here.
    DestroyFDPEndChapterWindow();
    FDP_UI_Controller& dayPass = *GC.MenuUI->FDP_UI;
    dayPass.DestroyFDPEndChapterWindow();

    // The same number goes into the heading and, when the showing is rewarded, into the payment
    // below, so the text and the balance agree.
    int reward = rewarded && GC.Shop->GetVIPSubscriptionState() ? VipReward : Reward;
    if (!DC.IsFDPActive()) {
        CreateDiamondForAdPanel();
    } else {
        reward = 0;
        // The pass offers more of the book, and a finished one has none.
        Node* notice = endOfBook ? nullptr : dayPass.CreateFDPEndChapterWindow(EndChapterWindowTF);
        if (notice)
            notice->SetAnchoredPosition(DayPassNoticePosition);
    }

    if (endOfBook) {
        // chapterN was passed in by value, so moving the book on here does not change the texts
        // and buttons below.
        DC.FinishBook();
        GC.AskAboutPushTrigger(AskAboutPushTypeE::NewBooks);
        DC.IncCurrentChapter();
    }
    WriteTexts(endOfBook, chapterN, reward);
    ArrangeButtons(endOfBook, chapterN);
    // Has to follow ArrangeButtons, which sets the close button's visibility that this call
    // overrides.
    if (GameController::IsItSeparateVersion())
        ArrangeForSeparateEdition();

    if (rewarded) {
        DC.FinishCurrentChapter();
        screen_.ChangeCurrencies(reward, 0);
    }
    // Checked after the payment and asked only of players who have run out of keys and not yet
    // confirmed notifications.
    if (GC.DataC->Keys == 0 && !GC.DataC->Data.Stats.PlayerConfirmedPush)
        GC.AskAboutPushTrigger(AskAboutPushTypeE::RestoringKeys);
}

void ChapterEndWindow::WriteTexts(bool endOfBook, int chapterN, int reward) {
    // The heading is rich text, so the book's name is escaped; otherwise a character such as < in
    // it could be read as markup.
    const QString title =
        endOfBook
            ? Localiz::G("EndStoryRewardText", {RichText::Escape(GC.LocalizC->GetBookName(context_.BookID))})
            : Localiz::G("EndChapterRewardText", {chapterN});
    const QString rewardLine =
        Localiz::G(endOfBook ? "EndStoryRewardTextSep" : "EndChapterRewardTextSep", {reward});
    heading_.SetText(title + "\n\n" + rewardLine);
    heading_.SetAlignment(Qt::AlignHCenter | (endOfBook ? Qt::AlignTop : Qt::AlignVCenter));
    qreal gap = 0;
    // The reward line is measured by laying the heading out with it and then without it: heights
    // of 120 and 60 give a gap of 60. Each height is read after a rebuild, so that it belongs to
    // the text just set.
    if (reward <= 0) {
        Node::RebuildLayouts();
        gap = heading_.Height();
        heading_.SetText(title);
        Node::RebuildLayouts();
        gap -= heading_.Height();
    }
    // Called with 0 as well, which puts the parts back in their template places after a showing
    // without a reward.
    CloseRewardGap(gap);
    diamondIcon_.SetActive(reward > 0);
    if (reward > 0)
        PlaceDiamondAfterReward();
    description_.SetText(endOfBook ? QString()
                                   : GC.LocalizC->GetBookChapterDescription(context_.BookID, chapterN));
    // The finale fills the place of the description, so it shows at the end of a book and also for
    // a chapter whose description is empty.
    finale_.SetActive(description_.Text().isEmpty());
}

/// The reward's line lies lowest in the heading, beside the diamond. Without it, what stands above the
/// heading comes down by the lines that it would take, so that no empty band is left in its place.
void ChapterEndWindow::CloseRewardGap(qreal gap) {
    Node& plate = plate_.node;
    // Size and position are worked out from the stored template values, not the current ones, so
    // repeated calls do not add up. With a pivot of 0.5 and a gap of 60, the plate loses 60 in
    // height and moves down 30: its lower edge stays and its upper edge drops by 60.
    plate.SetSizeDelta(plate_.size - QSizeF(0, gap));
    plate.SetAnchoredPosition(plate_.at - QPointF(0, gap * (1 - plate.Pivot().y())));
    for (const Above& part : above_)
        part.node.SetAnchoredPosition(part.at - QPointF(0, gap));
}

/// The diamond stands a little after the reward's amount, however long the words before it run.
void ChapterEndWindow::PlaceDiamondAfterReward() {
    Node::RebuildLayouts();
    const QRectF line = heading_.LineRect(heading_.LineCount() - 1);
    // With no measurable line the diamond keeps the position it had.
    if (line.isEmpty())
        return;
    // Turns the line's right end, measured from the label's left edge, into a distance from its
    // pivot. A label 400 wide with pivot 0.5 at x 0 and a line ending at 260 gives 60; the gap of
    // 10 and half the icon's 43.7 make 91.85. Results above 210 are cut to 210.
    const qreal fromPivot = line.right() - heading_.Pivot().x() * heading_.Width();
    const qreal x = heading_.AnchoredPosition().x() + fromPivot + RewardIconGap + diamondIcon_.Width() / 2;
    diamondIcon_.SetAnchoredPosition({std::min(x, MostRewardIconX), diamondIcon_.AnchoredPosition().y()});
}

void ChapterEndWindow::ArrangeButtons(bool endOfBook, int chapterN) {
    const bool vip = GC.Shop->GetVIPSubscriptionState();
    const int keys = GC.DataC->Keys;
    // The count includes the chapter just read: after chapter 5 of 5 the timer shows, after 4 of 5
    // the continue button. A finished book gets neither. VIP readers may have a different count.
    const bool unreleased = !endOfBook && chapterN >= Book()->Profile.GetAvailableChaptersCount(vip);
    continueBlock_.SetActive(!endOfBook && !unreleased);
    timerPlate_.SetActive(unreleased);
    if (unreleased)
        ShowReleaseTimer(vip);
    else if (!endOfBook && keys < 1)
        GC.HO_ModuleC->Purchase_NotEnoughCurrency();

    // Hides the exit only after chapter 1 of the player's first story, with a key in hand and the
    // server's switch on.
    const bool urgedOn = GC.ServerM->JSONData->AB_HideExitButtonBetween1And2Chapters && chapterN == 1 &&
                         keys > 0 && context_.BookID == GC.DataC->Data.Stats.PlayerFirstStory;
    // Without a way on, the way out has to stay.
    closeBlock_.SetActive(!(urgedOn && continueBlock_.IsActive()));
    // The separate edition has a window of its own for a finished book.
    readAgainBlock_.SetActive(endOfBook && !GameController::IsItSeparateVersion());

    // Uses the same test as Continue, so the key shown on the button matches what a tap asks for.
    // Without a key the text is centred; otherwise it keeps left beside the amount and icon.
    const bool free = NeedsNoKey();
    keyAmount_.SetText(free ? "" : "1");
    keyIcon_.SetActive(!free);
    continueText_.SetAlignment(Qt::AlignVCenter | (free ? Qt::AlignHCenter : Qt::AlignLeft));
}

void ChapterEndWindow::ShowReleaseTimer(bool vip) {
    const DateTime release = GC.platform.clock.ToLocal(Book()->Profile.GetNextUpdateDate(vip));
    timerText_.SetText(GC.LocalizC->GetLocalizedBookUpdateTimer(release, true));
    BecomeVIPButtonHandlerType = 0;
}

void ChapterEndWindow::ArrangeForSeparateEdition() {
    closeBlock_.SetActive(false);
    HelpUI::SetX(continueBlock_, 0);
    HelpUI::SetX(timerPlate_, 0);
    GC.MenuUI->SeparateVersion_SetTopBlockVisibility(true, false);
    // The addition is made once and found by name at later showings. What stands above this check
    // is repeated each time, because ArrangeButtons has run again.
    if (EndChapterWindowTF.Child(u"EndChapterWindowSepVersionAddition"))
        return;

    const Node& addition = context_.Instantiate("UI/EndChapterWindowSepVersionAddition", EndChapterWindowTF);
    parts_.Text(addition, "FreeVersionBanner/Phrase/Text").SetText(Localiz::G("SeparateVersionAdText"));
    parts_.Text(addition, "FreeVersionBanner/Button/Text").SetText(Localiz::G("SeparateVersionAdButtonText"));
    context_.AssignHandler(Feel::Plain, parts_.Need(addition, "FreeVersionBanner/Button"),
                           [this] { GC.MenuUI->SeparateVersion_OpenFreeVersionPage(); });
    if (const qreal aspectDiff = context_.AspectDiff(); aspectDiff < 1) {
        Node& banner = parts_.Need(addition, "BottomBanner");
        const QPointF before = banner.AnchoredPosition();
        // The narrower the ratio, the lower the banner: 0.9 moves it down by 500 * 0.1 = 50. As
        // this runs only for a new addition, the shift does not build up.
        banner.SetAnchoredPosition(before - QPointF(0, 500 * (1 - aspectDiff)));
        for (const QPointF position : {before, banner.AnchoredPosition()})
            Log::Info(Format("lp ({0}, {1})", position.x(), position.y()));
    }
}

void ChapterEndWindow::CountFinishedBook() {
    ++GC.DataC->Data.Stats.TotalStoriesCount;
    GC.AnalyticsC->FinishStory();
    // The count and the analytics above apply to both editions; only the separate one closes the
    // book at once and moves to its own end window.
    if (GameController::IsItSeparateVersion()) {
        DC.CloseBook(false);
        GC.MenuUI->SeparateVersion_SetTopBlockVisibility(false, false);
        GC.MenuUI->Separate_OpenEndBookWindow();
    }
}

void ChapterEndWindow::HideEndChapterWindow() {
    if (GameController::IsItSeparateVersion())
        GC.MenuUI->SeparateVersion_SetTopBlockVisibility(false, false);
    context_.LockEscapeHandlerState = false;
    EndChapterWindowTF.SetActive(false);
    DC.CloseBook(true);
}

void ChapterEndWindow::ContinueChapterEndWindow() {
    // Continue runs only through this check, possibly after a delay, so it tests the state of the
    // window and the keys for itself.
    GC.ActionThroughCheckingInternet(Bind(&context_.screen, [this] { Continue(); }), true);
}

void ChapterEndWindow::Continue() {
    // The window may have gone while the internet was being checked.
    if (!EndChapterWindowTF.IsShown())
        return;
    if (GC.DataC->Keys <= 0 && !NeedsNoKey()) {
        // Asks for one key, with -1 marking a chapter's end. This window stays open beneath the
        // offer, and after the purchase the player has to tap again.
        screen_.ShowBuyPremiumWindow(false, -1, 1);
        return;
    }
    GC.SeparateVersion_WithoutTicketsMode = false;
    // Sent before the book is closed, since it reads the current chapter from it.
    GC.AnalyticsC->SendMCSPlayerContinuedBook(context_.BookID, DC.GetCurrentChapterN());
    context_.LockEscapeHandlerState = false;
    EndChapterWindowTF.SetActive(false);
    DC.CloseBook(false);
    LoadNextChapter();
}

void ChapterEndWindow::LoadNextChapter() {
    PreBookUIController& road = *GC.MenuUI->PreBookUI;
    road.Open(context_.BookID, true);
    road.LoadNextChapter(false);
}

void ChapterEndWindow::ReadAgain() {
    // Unlike the other ways out, this one does not call CloseBook but restarts the story directly.
    context_.LockEscapeHandlerState = false;
    EndChapterWindowTF.SetActive(false);
    DC.RestartAStory();
}

void ChapterEndWindow::BecomeVIPButtonHandler() {
    if (BecomeVIPButtonHandlerType == 1)
        DC.OpenVIP();
}

void ChapterEndWindow::CreateDiamondForAdPanel() {
    Node& panel = context_.Instantiate("UI/EncChapterDiamondForAd", EndChapterWindowTF);
    parts_.Text(panel, "Text").SetText(Localiz::G("DiamondForAdEndChapterTitle"));
    context_.AssignHandler(Feel::Plain, parts_.Need(panel, "Button"), [this] { WatchVideo(); });
    DiamondForAdPanelGO = &panel;
}

void ChapterEndWindow::DestroyFDPEndChapterWindow() {
    // The member is cleared before the panel is destroyed, so a second call does nothing. QPointer
    // also turns null if the panel was deleted elsewhere, for instance with its parent.
    if (const QPointer<Node> panel = std::exchange(DiamondForAdPanelGO, nullptr))
        panel->Destroy();
}

void ChapterEndWindow::WatchVideo() {
    if (!GC.AdControl->CheckRewardedVideo()) {
        GC.MenuUI->OpenInformationWindow(Localiz::G("VideoRewardNoVideo"));
        return;
    }
    GC.AdControl->ShowRewardedVideo(Bind(&context_.screen, [this](bool watched) {
        // An unfinished video pays nothing and leaves the panel for another try. A watched one
        // pays one diamond and removes the panel, so a showing pays once.
        if (!watched)
            return;
        GC.MenuUI->OpenInformationWindow(Localiz::G("SocialNetworkResult"));
        ModuleHelper::AddHardCurrencies(1, 0);
        DestroyFDPEndChapterWindow();
    }));
}

// A refresh of the catalogue can drop the open book, which then has no further chapters.
std::shared_ptr<const AvailableBookInfo> ChapterEndWindow::Book() const {
    const auto book = GC.ServerM->getBookInfoByID(context_.BookID);
    // An empty record stands in for a dropped book, so callers can use the result without a null
    // check.
    return book ? book : std::make_shared<AvailableBookInfo>();
}

bool ChapterEndWindow::NeedsNoKey() const {
    return Book()->UnlockingForDiamonds || DC.IsFDPActive();
}

} // namespace fablewick
