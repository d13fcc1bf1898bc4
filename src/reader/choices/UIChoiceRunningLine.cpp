/*
 * Shows a window of the text and moves it on by one character whenever the timer runs out, until
 * the end is reached and it begins again.
 */
#include "reader/choices/UIChoiceRunningLine.h"

namespace fablewick {

void UIChoiceRunningLine::Init(const QString& text, Label& label, qreal fieldWidth, qreal textWidth) {
    TextString = text;
    TextComp = &label;
    // A 40-character text of width 400 in a field of 300 gives 30 - 2 = 28 characters.
    PossibleCharactersCount =
        std::max<qsizetype>(1, qsizetype(fieldWidth / textWidth * qreal(text.size())) - 2);
    Run();
}

void UIChoiceRunningLine::Run() {
    RunCounter = -1;
    Iterate();
    // Set after Iterate, which would overwrite it with its own shorter pause.
    RunningTimer = 2;
}

void UIChoiceRunningLine::Update(float deltaTime) {
    if (TextComp && (RunningTimer -= deltaTime) < 0)
        Iterate();
}

void UIChoiceRunningLine::Iterate() {
    const qsizetype end = ++RunCounter + PossibleCharactersCount;
    RunningTimer = end == TextString.size() ? 0.5f : 0.25f;
    if (end > TextString.size()) {
        RunCounter = 0;
        RunningTimer = 1;
    }
    TextComp->SetText(TextString.mid(RunCounter, PossibleCharactersCount));
}

} // namespace fablewick
