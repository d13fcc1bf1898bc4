#pragma once

#include "story/graph/StoryScript.h"
#include "story/model/DialogChoice.h"

#include <climits>

namespace fablewick {

/// Passes a story script through every reader of scripts, over variables at their limits. False when a priced
/// answer would take more diamonds than the purse holds.
inline bool JudgeScript(const QString& script) {
    const StoryVariables variables = {
        {"Currency.Wit", INT_MAX}, {DiamondsVariable, 5}, {"Story.met", 1}, {"Story.low", INT_MIN}};
    StoryScript::Evaluate(script, variables);
    TutorialMark(script);
    for (const QString& statement : StoryScript::Statements(script)) {
        if (const AInstruction instruction(statement, variables, 1.5f); !instruction.BadParse)
            instruction.ResultFor(INT_MIN);
    }
    const ChoiceEntryWithCondition condition("", script, variables);
    const ChoiceEntryWithPrice price("", script, variables, 1);
    return price.BadParse || !price.IsInDiamonds() || price.DiffType != EChoiceEntryPriceType::Minus ||
           !price.IsAllowed() || price.PriceValue <= 5;
}

} // namespace fablewick
