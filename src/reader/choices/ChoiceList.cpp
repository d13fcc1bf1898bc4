/*
 * Shows a choice in two stages: the question goes to LineDisplay, and its onShown callback builds
 * the buttons. For each entry DemandOf works out what it costs or requires, IsFree may waive that,
 * and AddEntry clones the pattern, writes, dresses and connects it. Taps change the state in a
 * shared ChoiceUIData, through which the picked entry reaches the book controller. Handlers and
 * callback hold that list weakly, so clearing the choice silences them.
 */
#include "reader/choices/ChoiceList.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/widgets/HelpUI.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/offers/BookOffersController.h"
#include "platform/Platform.h"
#include "reader/choices/UIChoiceRunningLine.h"
#include "reader/lines/LineDisplay.h"
#include "reader/model/LineText.h"
#include "story/AIReader.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/model/DialogChoice.h"

namespace fablewick {

// The text and the cost are looked up inside the button, so button must stay declared before them.
ChoiceList::EntryParts::EntryParts(ReaderContext& context, const Node& entry)
    : lock(context.parts.Need(entry, "LockIcon")), button(context.parts.Image(entry, "Background")),
      text(context.parts.Text(button, "PhraseText")), cost(context.parts.Text(button, "ResCountText")) {}

ChoiceList::ChoiceList(ReaderContext& context, const BookSkin& skin, LineDisplay& lines)
    : context_(context), skin_(skin), lines_(lines) {
    // A choice of any other size is shown with none of these backgrounds.
    for (const size_t count : {2, 3, 4})
        ChoicesBackgrounds[count] = &parts_.Need(block_, Format("ChoiceWith{0}Lines", count));
    // Looked up now, so that a faulty pattern shows before the first choice does.
    const EntryParts pattern(context, ChoiceEntryPattern);
    // Set on the pattern so that the clones inherit it: WriteText relies on a single line and
    // handles one that is too long itself.
    pattern.text.SetWrap(false);
    pattern.text.SetOverflow(Label::Spill);
    if (IsHarrowin(context.BookID))
        parts_.Image(ChoiceEntryPattern, "Frame");
}

void ChoiceList::BuildDialogEntries(const std::shared_ptr<const DialogChoice>& choice) {
    OwnDebug::Log("BuildDialogEntries");
    // The old list must go before the new one is made, or its buttons would stay under the new
    // question.
    ClearDialogEntries();
    ChoiceUIStruct = std::make_shared<ChoiceUIData>();
    const bool heroIsPlayer = context_.DC.GetMainPersonID() == u"Main";
    // A choice can be over before its question has slid in.
    const auto build = [this, choice, list = std::weak_ptr(ChoiceUIStruct)] {
        if (!list.expired())
            BuildEntries(*choice);
    };
    lines_.ShowDialogueFragment({
        .displayName = heroIsPlayer ? context_.DC.GetPlayerName() : choice->SpeakerLocalizedName,
        .speaker = choice->SpeakerData,
        .text = choice->MenuText,
        .choice = true,
        .onShown = build,
    });
}

void ChoiceList::ClearDialogEntries() {
    ChoiceEntryPattern.SetActive(false);
    SecondChoiceEntryPattern.SetActive(false);
    // The member is null before Destroy runs, and the local pointer keeps the list alive until it
    // is done. A repeated call finds nothing and does no harm.
    if (const auto list = std::exchange(ChoiceUIStruct, nullptr))
        list->Destroy();
}

void ChoiceList::BuildEntries(const DialogChoice& choice) {
    for (const auto& [count, background] : ChoicesBackgrounds)
        background->SetActive(count == choice.Entries.size());
    std::vector<Demand> demands;
    for (int n = 0; n < std::ssize(choice.Entries); ++n) {
        // The full demand is kept for Announce, while the button gets an empty one if the entry is
        // free. The reference holds just for this turn of the loop, since the vector may move its
        // elements when it grows.
        const Demand& demand = demands.emplace_back(DemandOf(*choice.Entries[n]));
        AddEntry(n, choice.Entries[n]->Text, IsFree(demand, n) ? Demand() : demand);
    }
    ChoiceTimerBlock.SetActive(choice.Type == EDialogChoiceType::WithTimer);
    Announce(choice, demands);
}

ChoiceList::Demand ChoiceList::DemandOf(const ChoiceEntry& entry) const {
    const auto* condition = entry.As<ChoiceEntryWithCondition>();
    const auto* price = entry.As<ChoiceEntryWithPrice>();
    if (!condition && !price)
        return {};

    // An entry with both a price and a condition is shown by its price.
    const QString currency = (price ? price->PriceCurrency : condition->CompareCurrency).toLower();
    const int look = ChoiceLookOf(context_.Meta.CurrenciesInOrderOfUI, currency);
    // A condition is only looked at, so its figure carries the comparison and never reads as a price.
    const QString amount = QString::number(price ? price->PriceValue : condition->CompareDisplayValue);
    // A price of 15 reads "15"; a LessOrEqual condition on 3 reads as the sign, a narrow no-break
    // space and "3", which keeps the two together.
    return {look, currency, price ? amount : ComparisonSign(condition->CompareType) + QChar(0x202F) + amount,
            entry.IsAllowed()};
}

// Less shares a sign with LessOrEqual, and More with MoreOrEqual. Whether the entry is open comes
// from IsAllowed, not from the sign.
QString ChoiceList::ComparisonSign(EChoiceEntryCompareType type) {
    using enum EChoiceEntryCompareType;
    switch (type) {
    case Equal:
        return "=";
    case NonEqual:
        return QString(QChar(0x2260));
    case LessOrEqual:
    case Less:
        return QString(QChar(0x2264));
    case MoreOrEqual:
    case More:
        break;
    }
    return QString(QChar(0x2265));
}

// A plain entry has nothing to waive and gives false. Others are free if this entry of the current
// flow object was saved as a premium choice, or if they ask for keys while FDP is active.
bool ChoiceList::IsFree(const Demand& demand, int n) const {
    const BookController& book = context_.DC;
    return demand.look != BookSkin::PlainLook &&
           (book.CheckPremiumChoiceIsSaved(book.FlowPlayer->GetCurrentObjectTechId(), n) ||
            (demand.look == BookSkin::KeysLook && book.IsFDPActive()));
}

void ChoiceList::AddEntry(int n, QString text, const Demand& demand) {
    Node& root = *HelpUI::DuplicateTF(ChoiceEntryPattern);
    root.SetName(QString::number(n));
    // The clone starts at the pattern's place. With the patterns at y -20 and -80 the offset is
    // 60, so entry 2 stands at -20 - 120 = -140.
    HelpUI::SetY(root, root.LocalPosition().y() - ChoiceLineOffset * n);
    // The pattern itself is kept inactive, so its clone has to be switched on.
    root.SetActive(true);

    const QString player = context_.DC.GetPlayerName();
    // Done before the text is announced to screen readers and measured, since the name changes its
    // length.
    text.replace("pname", player).replace("Pname", player);
    root.SetAccessibleName(text);
    const EntryParts entry(context_, root);
    // The lock stands inside the button's rounded end, and the text makes room for it.
    const qreal lockRoom = demand.IsBlocked() ? ChoiceLockRoom : 0;
    entry.text.SetAnchoredPosition(entry.text.AnchoredPosition() + QPointF(lockRoom, 0));
    WriteText(entry.text, text, ChoiceTextRoom(demand.look, demand.IsBlocked()));
    Dress(root, demand);
    Listen(root, n);
    // Entries are added in the order of n, the number by which the handlers from Listen address
    // them.
    ChoiceUIStruct->AddChoice({&root, {}, [this, n] { context_.DC.ChooseChoiceEntryHandler(n, false); }});
}

void ChoiceList::WriteText(Label& label, const QString& text, qreal fieldWidth) const {
    // The text holds the player's name, which must not be read as markup.
    label.SetRich(false);
    label.SetText(text);
    // A size of 0 or less keeps the font size of the pattern.
    if (const int size = ChoiceTextSize(context_.Meta); size > 0)
        label.SetFontSize(size);
    label.SetWidth(fieldWidth);
    // Measured after the font size is set, because the width depends on it. In a field of 400, a
    // text of 380 stands still and one of 520 gets the running line.
    const qreal width = label.UnwrappedWidth();
    OwnDebug::LogFormat("text width {0}block width = {1}", width, fieldWidth);
    if (width > fieldWidth)
        label.AddComponent<UIChoiceRunningLine>()->Init(text, label, fieldWidth, width);
}

void ChoiceList::Dress(const Node& root, const Demand& demand) const {
    using State = BookSkin::ESpriteState;
    const EntryParts entry(context_, root);
    const bool blocked = demand.IsBlocked();
    entry.cost.SetText(demand.amount);
    entry.button.SetSprite(skin_.GetChoiceSpriteState(demand.look, blocked ? State::Blocked : State::Idle));
    entry.lock.SetActive(blocked);
    // Without a valid colour in the skin, blocked text keeps the pattern's colours.
    if (const QColor color = skin_.BlockedChoiceTextColor(); blocked && color.isValid()) {
        entry.text.SetColor(color);
        entry.cost.SetColor(color);
    }

    if (IsHarrowin(context_.BookID)) {
        Picture& frame = parts_.Image(root, "Frame");
        frame.SetSprite((blocked ? skin_.BlockedChoiceFrame : skin_.PremiumChoiceFrame).States.front());
        // The frame gets its sprite in any case but is drawn just for a blocked entry or one that
        // asks for diamonds.
        frame.SetDrawn(blocked || demand.look == BookSkin::DiamondsLook);
    } else if (context_.StandartizedUI) {
        parts_.Need(entry.button, "BlockedBack").SetActive(blocked);
    }
}

void ChoiceList::Listen(Node& root, int n) {
    using State = ChoiceEntryUIState;
    const auto on = [&](Pointer kind, Callback<ChoiceUIData&, const PointerEvent&> handler) {
        root.On(kind, &context_.screen,
                [shown = std::weak_ptr(ChoiceUIStruct), handler](const PointerEvent& event) {
                    // Holds the list for the length of the handler, even if the choice is cleared
                    // meanwhile. A strong capture would instead keep a cleared list alive as long
                    // as the node keeps its handlers.
                    if (const auto list = shown.lock())
                        handler(*list, event);
                });
    };
    root.SetBlocksPointer(true);
    on(Pointer::Down, [n](ChoiceUIData& list, auto&) { list.SetState(n, State::Pressed); });
    on(Pointer::Exit, [n](ChoiceUIData& list, auto&) { list.SetState(n, State::Idle); });
    on(Pointer::Enter, [this, n](ChoiceUIData& list, auto&) {
        // A pointer that slides in while held presses this entry, so the press can move from one
        // button to another.
        list.SetState(n, context_.GC.platform.stage.IsPointerHeld() ? State::Pressed : State::Idle);
    });
    on(Pointer::Up, [n](ChoiceUIData& list, const PointerEvent& event) {
        // A touch that the system took away chooses nothing.
        if (!event.over && list.ActiveChoice == n)
            list.SetState(n, State::Idle);
        // Gets no number: the list goes by its own state, which may have moved to another entry
        // since the press.
        list.Choose();
    });
}

// Works on the demands as they were before IsFree, so an entry that is free this time still counts
// here.
void ChoiceList::Announce(const DialogChoice& choice, const std::vector<Demand>& demands) const {
    GameController& GC = context_.GC;
    BookController& book = context_.DC;
    QStringList outOfReach;
    bool containsPremium = false;
    bool notEnoughPremium = false;
    for (const Demand& demand : demands) {
        if (demand.IsBlocked())
            outOfReach << demand.currency;
        containsPremium |= demand.look == BookSkin::DiamondsLook;
        // A look below 0 never blocks a button. An unmet demand with look -1 therefore sets this
        // flag, while one with look 2 goes to outOfReach.
        notEnoughPremium |= demand.look < 0 && !demand.met;
    }

    if (containsPremium) {
        // Named, because begin and end must come from the same snapshot.
        const auto balances = book.GetCurrenciesSnapshot();
        GC.AnalyticsC->RegisterPremiumChoiceAnalyze(context_.BookID, context_.Meta.Version.BinVersion,
                                                    choice.RootTechID, {balances.begin(), balances.end()});
    }
    book.AutoReader().ChoiceHasBeenShownHandler(true, choice.RootTechID, book.GetLastPointSnapshot(),
                                                int(choice.Entries.size()));
    if (!outOfReach.isEmpty())
        GC.BOffersC->CheckChoiceCondition(context_.BookID, book.GetCurrentChapterN(), outOfReach);
    if (notEnoughPremium)
        GC.HO_ModuleC->Purchase_NotEnoughCurrency();
}

} // namespace fablewick
