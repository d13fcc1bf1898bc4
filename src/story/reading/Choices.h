#pragma once

#include <QString>

#include <memory>

namespace fablewick {

struct DialogChoice;
struct Reading;

/// Turns the branches after a line into a choice, and decides whether an entry may be taken. It charges
/// nothing: the chosen branch does that with an instruction of its own.
class Choices {
public:
    explicit Choices(Reading& reading) : R(reading) {}

    /// The choice among the branches where the walk stands, judged by the variables as they are now.
    std::shared_ptr<DialogChoice> Build() const;
    void GenerateChoice();
    void Reload();
    /// Takes the choice, if there is one, off the screen.
    void Dismiss();

    void Choose(int id, bool fromPremiumPurchase);
    void CountDown(float seconds);
    bool CheckPremiumChoiceIsSaved(const QString& rootId, int id) const;

    std::shared_ptr<DialogChoice> CurrentChoice;

private:
    void Take(int id, bool diamonds, bool fromPremiumPurchase);
    void AddPremiumChoiceToSaved(const QString& rootId, int id);

    Reading& R;
    float RandomChoiceTimer = 0;
    /// The entry for which the purchase window was opened; -1 for none.
    int awaitingPurchase_ = -1;
};

} // namespace fablewick
