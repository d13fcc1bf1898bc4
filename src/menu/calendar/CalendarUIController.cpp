/*
 * Draws the gift calendar from a CalendarUIInfo snapshot and plays the collection of a reward.
 * BuildAndOpen clones the grid patterns, fills the cells and shows either the collect button or a
 * countdown. Taps go on to CalendarController; once a reward is credited, LaunchRewardAnimation
 * switches to the countdown and starts the flight, whose callbacks step the balance, redraw the
 * cell and end the count-up. These steps share info_ and rewardCell_, so Close stops the routines
 * and the flight before it drops the cells.
 */
#include "menu/calendar/CalendarUIController.h"

#include "core/GameController.h"
#include "core/sound/SoundC.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "core/util/Extensions.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/calendar/model/FlightRings.h"
#include "platform/Platform.h"

namespace fablewick {
namespace {

constexpr int Columns = 5;
// Indices 0 to 24 fill five rows of five; the remaining three of the 28 days lie in the jackpot
// row.
constexpr int RegularCells = 25;
constexpr qreal RegularPitch = 85;
constexpr qreal JackpotPitch = 141.8;
constexpr double ButtonPauseSeconds = 0.5;
constexpr QColor CollectedGrey(115, 115, 115);

bool IsKeys(const CalendarDayData& day) {
    return day.Type == EShopSection::Keys;
}

Sprite CurrencySprite(const CalendarDayData& day) {
    return Sprite::Builtin(IsKeys(day) ? "currency/key" : "currency/diamond");
}

} // namespace

CalendarUIController::CalendarUIController(GameController& gc) : GC(gc), RewardAnimator(gc.platform.random) {
    RewardAnimator.OnDiamondFinish = [this] { GC.MenuUI->CA_StepHandler(); };
    RewardAnimator.OnAnimationFinish = [this] { FinishRewardAnimation(); };
    // The cell turns to its collected look when the last icon leaves it, not when the reward is
    // credited. rewardCell_ still points at a live cell here, because Close stops the flight
    // before it clears the pointer.
    RewardAnimator.OnLastDiamondLaunched = [this] {
        CalendarDayData& day = info_.UIGrid[info_.RewardIndex];
        day.PlayerGotThisReward = true;
        FillCell(*rewardCell_, day);
    };
}

/// The backdrop follows the screen by its anchors; only a wide screen needs the rest shrunk.
void CalendarUIController::Adapt() {
    // An aspect of 4/3 gives a widening of 1.33 and a scale of 1 / (1.33 * 1.085), about 0.69. Up
    // to 1.02 the layout keeps its full size.
    const qreal widening = 16.0 / 9 / GC.platform.stage.Aspect();
    GridScaleK = widening > 1.02 ? 1 / (widening * 1.085) : 1;
}

void CalendarUIController::BuildAndOpen(CalendarUIInfo info) {
    // Closing first removes the cells of an earlier opening and resets rewardCell_, so that a
    // calendar without a waiting reward highlights no cell.
    Close();
    info_ = std::move(info);
    RootGO.Part("EverythingWithoutBacks").SetScale(GridScaleK);
    Extensions::SetTop(RootGO.Part("Body"),
                       Theme::topBarHeight + (GC.MenuUI->iPhoneXMode ? MenuUIController::NotchOffset : 0));
    BuildGrids();
    RootGO.SetText("SkippedDaysValue", QString::number(info_.SkippedDays));
    ShowResetLine();
    if (info_.RewardIsAvailable) {
        ShowMainState(true);
        RootGO.SetText("MainButtonLabel", Localiz::G("CalendarGetRewardButtonLabel"));
    } else {
        // With nothing to collect, RewardIndex already names the next reward, so it is used
        // without the step forward that LaunchRewardAnimation makes.
        ShowCountdown(info_.UIGrid[info_.RewardIndex]);
    }
    RootGO.Show();
}

void CalendarUIController::Close() {
    if (!IsOpened())
        return;
    // The countdown and the flight must end before the cells go: the flight's callbacks write to
    // rewardCell_. Stopping the flight runs none of its actions, so the count-up has to be stopped
    // here as well.
    StopAllRoutines();
    RewardAnimator.Stop();
    GC.MenuUI->CA_StopHandler();
    ResetCalendarAfterNextReward = false;
    rewardCell_ = nullptr;
    for (Node* grid : std::exchange(TempGOs, {}))
        grid->Destroy();
    RootGO.Hide();
}

void CalendarUIController::BuildGrids() {
    // The cells are added to copies, which leaves the patterns unchanged for the next opening.
    TempGOs = {RootGO.Part("RegularGridPattern").Clone(), RootGO.Part("JackpotGridPattern").Clone()};
    // Index 7 is column 2 of row 1 and moves by (170, -85) from the pattern; index 26 is the
    // second jackpot and moves by (141.8, 0).
    for (int i = 0; i < CalendarRules::DaysCount; ++i) {
        const bool regular = i < RegularCells;
        const Node* pattern = TempGOs[regular ? 0 : 1]->Require("CellPattern");
        // NOLINTNEXTLINE(bugprone-integer-division): a whole row, upwards
        const QPointF shift = regular ? QPointF(i % Columns, -(i / Columns)) * RegularPitch
                                      : QPointF((i - RegularCells) * JackpotPitch, 0);
        Node* cell = pattern->Clone();
        cell->SetName(Format("Day{0}", i + 1));
        cell->SetAnchoredPosition(pattern->AnchoredPosition() + shift);
        // This has to come before FillCell, which compares the cell's address with rewardCell_ to
        // choose the highlighted back.
        if (info_.RewardIsAvailable && i == info_.RewardIndex) {
            rewardCell_ = cell;
            cell->Require("Glow")->SetActive(true);
        }
        FillCell(*cell, info_.UIGrid[i]);
    }
    for (Node* grid : TempGOs) {
        grid->SetName("Grid");
        // The pattern cell served as the source and origin of the others; left in place, it would
        // lie under the first one.
        grid->Require("CellPattern")->Destroy();
        grid->SetActive(true);
    }
}

// Runs for each cell while the grid is built, and once more for the reward's cell after its
// collection. That cell keeps its highlighted back then, since rewardCell_ lasts until Close.
void CalendarUIController::FillCell(const Node& cell, const CalendarDayData& day) const {
    const bool collected = day.PlayerGotThisReward;
    const QString kind = day.DayN <= RegularCells ? "Regular/" : "Jackpot/";
    const QString type = IsKeys(day) ? "keys" : day.Type == EShopSection::Diamonds ? "diamonds" : "";
    const auto show = [&](const char* part, const QString& path) {
        cell.Require<Picture>(part)->SetSprite(Sprite::Builtin(path));
    };
    show("OutBackground", "CalendarCellsBacks/" + kind +
                              (&cell == rewardCell_ ? "parent_back_active" : "parent_back_regular"));
    show("InBackground", "CalendarCellsBacks/" + kind + (collected ? "empty" : type));
    show("RewardIcon", "CalendarIcons/" + kind + type + (collected ? "_empty" : ""));
    cell.Require("Lock")->SetActive(day.RewardIsExpired);

    for (const auto& [name, number] : {std::pair("DayN", day.DayN), std::pair("RewardCount", day.Count)}) {
        auto* label = cell.Require<Label>(name);
        label->SetText(QString::number(number));
        if (collected)
            label->SetColor(CollectedGrey);
    }
}

void CalendarUIController::ShowResetLine() {
    // DaysToReset leaves out the current cell. On day 10 with 2 skipped days it is 16: the line
    // says 16 while that reward waits, and 17 while it is still to come. A result of 1 reads as
    // tomorrow, 0 or less as today.
    const int days = info_.DaysToReset + (info_.RewardIsAvailable ? 0 : 1);
    const QString when = days > 1 ? Localiz::G("CalendarResetLabelAdditionInDays", {days})
                                  : Localiz::G(days == 1 ? "CalendarResetLabelAdditionTomorrow"
                                                         : "CalendarResetLabelAdditionToday");
    RootGO.SetText("ResetDescriptionLabel", Localiz::G("CalendarResetLabelBase") + u' ' + when);
}

void CalendarUIController::ShowMainState(bool rewardWaits) {
    RootGO.Part<Picture>("MainButton")
        .SetSource(rewardWaits ? "calendar/frame_collect" : "calendar/frame_close");
    RootGO.Part("FooterRewardAvailableCont").SetActive(rewardWaits);
    RootGO.Part("FooterNextRewardInCont").SetActive(!rewardWaits);
}

void CalendarUIController::ShowCountdown(const CalendarDayData& NextRewardInfo) {
    ShowMainState(false);
    // The action is empty because MainButtonHandler asks the handle only whether the pause is
    // still running.
    buttonPause_ = After(ButtonPauseSeconds, [] {});
    StartRoutine(CountDown());

    // The text ends at the icon, which moves along with its length to keep the line centred.
    auto& icon = RootGO.Part<Picture>("FooterNextRewardInCont/RewardIcon");
    // A count of 5 has one digit and puts the icon at 122; 100 has three and puts it at 135.
    // English takes 45 off either.
    const auto digits = qreal(QString::number(NextRewardInfo.Count).size());
    icon.SetSprite(CurrencySprite(NextRewardInfo));
    icon.SetAnchoredPosition(
        {(digits - 1) * 6.5 + 122 - (Localiz::CurrentLanguage() == Localiz::en ? 45 : 0), -22.5});
    // Words before the icon agree with its currency in gender and with the count in number.
    RootGO.SetText("RewardText", Localiz::G(IsKeys(NextRewardInfo) ? "CalendarToGetMoreKeysLabel"
                                                                   : "CalendarToGetMoreLabel",
                                            {NextRewardInfo.Count}));
}

// Has no end of its own: StopAllRoutines in Close ends it. Each pass reads the controller's timer
// afresh instead of counting down itself, so the two cannot drift apart.
Routine CalendarUIController::CountDown() {
    for (;;) {
        const auto seconds = float(GC.CalendarC->GetTimerValue());
        RootGO.SetText("MainButtonLabel", Format("<size=24>{0}</size>\n<size=18>{1}</size>",
                                                 Localiz::G("CalendarCloseButtonLabel"),
                                                 Localiz::TimeGiftCalendar(seconds, false)));
        RootGO.SetText("MainText",
                       Localiz::G("CalendarRewardIsAlreadyGot", {Localiz::TimeGiftCalendar(seconds, true)}));
        co_await Seconds(1);
    }
}

// Needs a window that was opened with a waiting reward, since rewardCell_ is null otherwise.
void CalendarUIController::LaunchRewardAnimation() {
    SoundC::Play(GameSoundE::M_CalendarGetReward);
    // info_ still describes the moment before the collection, so the next reward is one cell
    // further on; after index 27 comes index 0.
    ShowCountdown(info_.UIGrid[(info_.RewardIndex + 1) % CalendarRules::DaysCount]);
    rewardCell_->Require("Glow")->SetActive(false);

    const CalendarDayData& reward = info_.UIGrid[info_.RewardIndex];
    const int currency = IsKeys(reward) ? 0 : 1;
    // The second argument is the share of one icon: a reward of 100 gives 5 and one of 7 gives 1.
    // For 50 it is 2, and twenty icons cover just 40, so the total is passed too. This call comes
    // before Play, which for an empty reward runs the finishing action at once.
    GC.MenuUI->CA_StartHandler(currency, std::max(reward.Count / FlightRings::MostIcons, 1), reward.Count);
    RewardAnimator.Play(reward.Count, CurrencySprite(reward), rewardCell_->WorldPosition(),
                        GC.MenuUI->CurrencyIcon(currency).WorldPosition(), GridScaleK);
}

void CalendarUIController::FinishRewardAnimation() {
    GC.MenuUI->CA_StopHandler();
    // The flag is cleared before the call, so that the request is served once even though
    // reopening comes back to this window.
    if (std::exchange(ResetCalendarAfterNextReward, false))
        GC.CalendarC->ReopenBecauseWeNeedToResetCalendar();
}

void CalendarUIController::MainButtonHandler() {
    // The button leads to the same controller method whether it shows the collect or the close
    // frame.
    if (!buttonPause_.IsRunning())
        GC.CalendarC->GetRewardButtonHandler();
}

void CalendarUIController::HelpButtonHandler() {
    GC.CalendarC->HelpButtonHandler();
}

} // namespace fablewick
