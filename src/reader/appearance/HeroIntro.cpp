/*
 * Runs the intro as a chain: InitIntroMode clears the scene, ShowChooseYourLook opens a step, and
 * AcceptChoosingLook moves to the next one until the name window follows the clothes.
 * AcceptNameHandler saves the name and shows a divider, whose callback, FinishIntroMode, stores
 * the look and brings the scene back. The picks live in the HeroLook of Portraits, so the previews
 * are drawn from the same state that the steps write.
 */
#include "reader/appearance/HeroIntro.h"

#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"

namespace fablewick {
namespace {

// Ties a step to its title and to the HeroLook field that receives the pick, so one handler serves
// the four steps. None has no entry, and looking it up with at() would throw.
struct Step {
    const char* titleKey;
    int HeroLook::*choice;
};

const std::map<ChooseLookModeE, Step> Steps = {
    {ChooseLookModeE::Gender, {"InBookChooseGenderTitle", &HeroLook::LookChoosedGender}},
    {ChooseLookModeE::Race, {"InBookChooseRaceTitle", &HeroLook::LookChoosedRace}},
    {ChooseLookModeE::Hair, {"InBookChooseHairTitle", &HeroLook::LookChoosedHair}},
    {ChooseLookModeE::Clothes, {"InBookChooseClothesTitle", &HeroLook::LookChoosedClothes}},
};

} // namespace

HeroIntro::HeroIntro(ReaderContext& context, Portraits& portraits, UIBookInfo& screen)
    : context_(context), portraits_(portraits), screen_(screen) {
    using Feel = ReaderContext::Feel;
    // Kept as the plates' starting points, because ShowChooseYourLook moves the plates for every
    // step and needs a fixed base.
    for (const Node* plate : ChooseLookPentagons.plates)
        ChooseLookPentagonsLP.push_back(plate->LocalPosition());
    ChooseLookPentagons.OnChosen(context, [this](int n) { ChooseLookWithN(n); });
    context.AssignHandler(Feel::ScalesAndClicks, parts_.Need(ChooseYourLookTF, "AcceptButton"),
                          [this] { AcceptChoosingLook(); });
    context.AssignHandler(Feel::Scales, parts_.Need(TypeYourNameTF, "AcceptButton"),
                          [this] { AcceptNameHandler(); });

    lookTitle_.SetWrap(false);
    parts_.Text(ChooseYourLookTF, "AcceptButton/Text").SetText(Localiz::G("InBookChooseLookAcceptButton"));
    parts_.Text(TypeYourNameTF, "InputParent/TypeNameLabel").SetText(Localiz::G("InBookTypeNameTitle"));
    parts_.Text(TypeYourNameTF, "AcceptButton/Text").SetText(Localiz::G("InBookTypeNameAcceptButton"));
    nameField_.SetAccessibleName(Localiz::G("InBookTypeNameTitle"));
}

// A book that offers no looks may leave the window empty.
Node& HeroIntro::LookWindow() const {
    // An empty window is swapped for the spare node, which Offers recognises; every look step is
    // then passed over.
    Node& window = parts_.Need(context_.WindowsRoot, "ChooseYourLook");
    return window.ChildCount() > 0 ? window : parts_.Spare();
}

void HeroIntro::InitIntroMode() {
    context_.LockEscapeHandlerState = true;
    screen_.HideAllWindows();
    screen_.HideDialogueFragments();
    std::vector<Node*> rest = context_.sceneRoot.Children();
    rest.push_back(&context_.textRoot);
    // Only nodes that are active now are recorded, so FinishIntroMode does not switch on something
    // that was already off before the intro.
    for (Node* node : rest) {
        if (node->IsActive() && node->Name() != u"LocationBackground") {
            node->SetActive(false);
            hidden_.emplace_back(node);
        }
    }
    screen_.ChangleLocation(context_.DC.GetIntroLocation(), true);
}

bool HeroIntro::Offers(ChooseLookModeE mode) const {
    const AJLinkerMeta& meta = context_.Meta;
    // Indexed by the enum's value, so the order must stay None, Gender, Race, Hair, Clothes.
    const bool offered[] = {false, meta.MainHeroHasDifferentGenders, !meta.RacesList.empty(),
                            meta.CustomHairCount != 0, meta.CustomClothesCount != 0};
    return offered[int(mode)] && !parts_.IsSpare(ChooseYourLookTF);
}

void HeroIntro::ShowChooseYourLook(ChooseLookModeE mode) {
    // Set before the check, because AcceptChoosingLook counts on from this mode. If a book offers
    // hair alone, a start at Gender passes Race and stops at Hair; if it offers nothing, the chain
    // runs through to the name window.
    look_.ChooseLookMode = mode;
    if (!Offers(mode)) {
        AcceptChoosingLook();
        return;
    }
    lookTitle_.SetText(Localiz::G(Steps.at(mode).titleKey));
    ChooseYourLookTF.SetActive(true);
    const bool gender = mode == ChooseLookModeE::Gender;
    for (int n = 0; n < VariantPlates::Count; ++n) {
        Node& plate = *ChooseLookPentagons.plates[n];
        // Gender has two variants, so the third plate is hidden; the other steps show all three.
        plate.SetActive(!gender || n < 2);
        // The shift is added to the stored start, not to the current place, so it does not build
        // up from step to step. A plate that starts at (100, 200) stands at (95, 135) for gender
        // and at (100, 185) for race.
        plate.SetLocalPosition(ChooseLookPentagonsLP[n] + (gender ? QPointF(-5, -65) : QPointF(0, -15)));
        if (plate.IsActive())
            portraits_.FillWithHero(*ChooseLookPentagons.characters[n], EChEmotion::Standart, n, false);
    }
    // Preselects the first variant, so accepting without a tap stores 0.
    ChooseLookWithN(0);
}

void HeroIntro::ChooseLookWithN(int n) {
    // Writes the field that belongs to the current step, so the mode must be one of those in
    // Steps.
    look_.*Steps.at(look_.ChooseLookMode).choice = n;
    if (look_.ChooseLookMode == ChooseLookModeE::Gender)
        TellStoryTheGender();
    ChooseLookPentagons.Highlight(n);
}

void HeroIntro::AcceptChoosingLook() {
    if (look_.ChooseLookMode < ChooseLookModeE::Clothes) {
        ShowChooseYourLook(ChooseLookModeE(int(look_.ChooseLookMode) + 1));
        return;
    }
    ChooseYourLookTF.SetActive(false);
    ShowTypeYourNameWindow();
}

void HeroIntro::ShowTypeYourNameWindow() {
    TypeYourNameTF.SetActive(true);
    // Cleared before the spare check below: with no name window in the template, the empty field
    // makes AcceptNameHandler save the default name at once.
    nameField_.SetText({});
    namePlaceholder_.SetText(DefaultName());
    if (parts_.IsSpare(TypeYourNameTF))
        AcceptNameHandler();
}

QString HeroIntro::DefaultName() const {
    QString names = context_.GC.LocalizC->GetBookLocalizString("DefaultPlayerName");
    if (!context_.Meta.MainHeroHasDifferentGenders)
        return names;
    // The localized string may list a name per gender. "Alex, Sam" gives "Alex" for 0 and "Sam"
    // for 1; an index past the list gives the whole string.
    return names.split(u',').value(look_.LookChoosedGender, names).trimmed();
}

void HeroIntro::AcceptNameHandler() {
    // Trims the ends and folds inner runs of whitespace, so a name of nothing but spaces counts as
    // empty and gets the default.
    const QString typed = nameField_.Text().simplified();
    context_.DC.SavePlayerName(typed.isEmpty() ? DefaultName() : typed);
    nameField_.Unfocus();
    TypeYourNameTF.SetActive(false);
    screen_.ShowSubchapterDivider([this] { FinishIntroMode(); });
}

void HeroIntro::FinishIntroMode() {
    context_.LockEscapeHandlerState = false;
    // Four ints in the order hair, clothes, race, gender, which is not the order of HeroLook's
    // fields; a swap would still compile.
    context_.DC.SaveCustomizationChoicee(look_.LookChoosedHair, look_.LookChoosedClothes,
                                         look_.LookChoosedRace, look_.LookChoosedGender);
    // Takes the list out, so hidden_ is empty for another intro. Nodes destroyed in the meantime
    // have become null and are skipped.
    for (const QPointer<Node>& node : std::exchange(hidden_, {})) {
        if (node)
            node->SetActive(true);
    }
    look_.ChooseLookMode = ChooseLookModeE::None;
    context_.DC.FinishIntroMode();
}

void HeroIntro::SetCustmizationChoices(int hair, int clothes, int race, int gender) {
    // Follows the field order of HeroLook: mode, gender, race, hair, clothes.
    look_ = {ChooseLookModeE::None, gender, race, hair, clothes};
    TellStoryTheGender();
}

void HeroIntro::TellStoryTheGender() const {
    // A book with a single gender keeps its story variable untouched.
    if (context_.Meta.MainHeroHasDifferentGenders)
        context_.DC.FlowPlayer->SetVariable("General.Gender", look_.LookChoosedGender);
}

} // namespace fablewick
