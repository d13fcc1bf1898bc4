#pragma once

#include "platform/scene/Label.h"

namespace fablewick {

/// Runs a text that is wider than its label through it, a character at a time.
class UIChoiceRunningLine : public NodeComponent {
public:
    void Init(const QString& text, Label& label, qreal fieldWidth, qreal textWidth);
    /// Starts again from the first character.
    void Run();

protected:
    void Update(float deltaTime) override;

private:
    void Iterate();

    QString TextString;
    Label* TextComp = nullptr;
    qsizetype PossibleCharactersCount = 0;
    qsizetype RunCounter = 0;
    float RunningTimer = 0;
};

} // namespace fablewick
