#pragma once

#include "platform/scene/InputField.h"
#include "reader/appearance/Portraits.h"

namespace fablewick {

class UIBookInfo;

/// A book's first opening: the player picks the hero's gender, race, hair and clothes, and then a name.
class HeroIntro {
public:
    HeroIntro(ReaderContext& context, Portraits& portraits, UIBookInfo& screen);

    void InitIntroMode();
    /// Passes over the steps that the book does not offer.
    void ShowChooseYourLook(ChooseLookModeE mode);
    void SetCustmizationChoices(int hair, int clothes, int race, int gender);

private:
    bool Offers(ChooseLookModeE mode) const;
    void ChooseLookWithN(int n);
    void AcceptChoosingLook();
    void ShowTypeYourNameWindow();
    void AcceptNameHandler();
    void FinishIntroMode();
    QString DefaultName() const;
    void TellStoryTheGender() const;
    Node& LookWindow() const;

    ReaderContext& context_;
    Portraits& portraits_;
    UIBookInfo& screen_;
    PartFinder& parts_ = context_.parts;
    HeroLook& look_ = portraits_.look;

    Node& ChooseYourLookTF = LookWindow();
    const VariantPlates ChooseLookPentagons{parts_, ChooseYourLookTF};
    std::vector<QPointF> ChooseLookPentagonsLP;
    Label& lookTitle_ = parts_.Text(ChooseYourLookTF, "TextBlock/Text");
    Node& TypeYourNameTF = parts_.Need(context_.WindowsRoot, "TypeYourName");
    InputField& nameField_ = parts_.Need<InputField>(TypeYourNameTF, "InputParent/InputField");
    Label& namePlaceholder_ = parts_.Text(nameField_, "Placeholder");
    /// What made way for the intro.
    std::vector<QPointer<Node>> hidden_;
};

} // namespace fablewick
