/*
 * Turns the branches that follow a line into the entries of a choice. The stage directions of each
 * branch decide whether its entry is plain, conditional or priced, and the constructor of that
 * kind parses them and judges them at once against the story's variables. A right-hand side is
 * tried as a number first and then as a variable's name; BadParse is set when neither works or
 * there is no operator.
 */
#include "story/model/DialogChoice.h"

#include "core/log/OwnDebug.h"
#include "platform/base/Numbers.h"

namespace fablewick {
namespace {

// Cut leaves its sides untrimmed, so "premium -= 10;" needs this to give "premium" and "10".
QString TrimPiece(QStringView piece) {
    return StoryScript::Trim(piece, u" ;");
}

bool IsTimed(const QString& directions) {
    return directions.contains(u"timer;") || directions.contains(u"timer_5");
}

// Takes the short name used in directions: "strength" is looked up as "Currency.Strength". A
// variable on the right does not pass through here and needs its full name.
bool CheckChoiceCondition(const StoryVariables& variables, const QString& currency, int value,
                          EChoiceEntryCompareType comparison) {
    return StoryScript::CheckStoryCondition(variables, CurrencyVariable(currency), value, comparison);
}

std::shared_ptr<const ChoiceEntry> MakeEntry(const QString& text, const QString& directions,
                                             const ChoiceContext& context) {
    // Timer and tutorial marks are ruled out first, because they hold no comparison and would
    // otherwise become conditions that fail to parse.
    if (directions.isEmpty() || IsTimed(directions) || TutorialMark(directions))
        return std::make_shared<ChoiceEntry>(text);
    if (directions.contains(u"-=") || directions.contains(u"+="))
        return std::make_shared<ChoiceEntryWithPrice>(text, directions, context.variables,
                                                      context.premiumMultiplier);
    return std::make_shared<ChoiceEntryWithCondition>(text, StoryScript::Clauses(directions).first(),
                                                      context.variables);
}

} // namespace

ChoiceEntryWithCondition::ChoiceEntryWithCondition(QString text, const QString& condition,
                                                   const StoryVariables& variables)
    : ChoiceEntry(std::move(text), EChoiceEntryType::WithCondition) {
    std::optional<int> value;
    // Without an operator the defaults stay, so CompareResult is false and the entry is closed.
    if (const auto operation = StoryScript::CutComparison(condition)) {
        const QString right = TrimPiece(operation->right);
        value = StoryScript::ParseInteger(right);
        if (!value)
            value = FindVariable(variables, right);
        CompareType = EChoiceEntryCompareType(operation->index);
        CompareCurrency = TrimPiece(operation->left);
        CompareValue = value.value_or(0);
        // A strict comparison moves the displayed number by one: "> 4" shows 5 and "< 4" shows 3,
        // while ">= 4" shows 4. The saturating sum keeps this from overflowing at the limits of
        // int.
        const int step =
            (CompareType == EChoiceEntryCompareType::More) - (CompareType == EChoiceEntryCompareType::Less);
        CompareDisplayValue = SaturatingAdd(CompareValue, step);
        CompareResult = CheckChoiceCondition(variables, CompareCurrency, CompareValue, CompareType);
    }
    BadParse = !value;
    if (BadParse)
        OwnDebug::LogError("CONDITION PARSE ERROR!");
}

ChoiceEntryWithPrice::ChoiceEntryWithPrice(QString text, const QString& condition,
                                           const StoryVariables& variables, float premiumMultiplier)
    : ChoiceEntry(std::move(text), EChoiceEntryType::WithPrice) {
    std::optional<int> value;
    if (const auto operation = StoryScript::Cut(condition, {"-=", "+="})) {
        // The index is cast straight to the enum, so the operators above must stay in the order
        // Minus, Plus.
        DiffType = EChoiceEntryPriceType(operation->index);
        // Must be set before the amount is read, because IsInDiamonds looks at it. At a multiplier
        // of 1.5, "premium -= 10" costs 15; an amount taken from a variable is not scaled.
        PriceCurrency = TrimPiece(operation->left);
        const QString right = TrimPiece(operation->right);
        value = StoryScript::ParseInteger(right);
        if (!value)
            value = FindVariable(variables, right);
        else if (IsInDiamonds())
            value = StoryScript::MultiplyPremium(*value, premiumMultiplier);
        PriceValue = value.value_or(0);
        EnoughResources =
            DiffType == EChoiceEntryPriceType::Plus ||
            CheckChoiceCondition(variables, PriceCurrency, PriceValue, EChoiceEntryCompareType::MoreOrEqual);
    }
    BadParse = !value;
    if (BadParse)
        OwnDebug::LogError("CONDITION PARSE ERROR!");
}

// SpeakerName reads SpeakerData after the move into it, which works only while SpeakerData is
// declared before SpeakerName.
DialogChoice::DialogChoice(QString rootTechId, const AJBranches& branches, const QString& playerName,
                           QString speakerLocalizedName, AJMetaCharacterData speaker,
                           const ChoiceContext& context)
    : RootTechID(std::move(rootTechId)), SpeakerData(std::move(speaker)),
      SpeakerName(SpeakerData.DisplayName), SpeakerLocalizedName(std::move(speakerLocalizedName)) {
    for (const AJObj* branch : branches) {
        const QString directions = context.bookText(branch->Properties.StageDirections);
        // True for the first branch only, since each pass adds one entry. That branch alone sets
        // the menu text and the timer for the whole choice.
        if (Entries.empty()) {
            MenuText = context.bookText(branch->Properties.MenuText);
            Type = IsTimed(directions) ? EDialogChoiceType::WithTimer : EDialogChoiceType::Normal;
        }
        Entries.push_back(MakeEntry(context.bookText(branch->Properties.Text).replace("pname", playerName),
                                    directions, context));
    }
}

// Works on its own copy: "t12;" is stripped to "12" and gives 12, while "timer;" leaves "imer",
// which is no number.
std::optional<int> TutorialMark(QString stageDirections) {
    return StoryScript::ParseInteger(stageDirections.remove(u't').remove(u';'));
}

} // namespace fablewick
