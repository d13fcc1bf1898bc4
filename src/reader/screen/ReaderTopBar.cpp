/*
 * Fills the bar at the top of the reader: the balances, the home button, the ways to the shop and,
 * for some books, a karma picture. The constructor gathers the balance labels into
 * CurrenciesValues, and SetCurrenciesValue later writes numbers into them by position alone, so
 * the order of gathering has to match that of the values. Own currencies come either from labels
 * in the template or, in the standard layout, from plates duplicated here. Only that layout sets
 * KarmaInfo, whose picture UpdateKarmaState chooses.
 */
#include "reader/screen/ReaderTopBar.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/sound/SoundC.h"
#include "core/widgets/ButtonAnimations.h"
#include "core/widgets/HelpUI.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/packages/BundlesController.h"

namespace fablewick {

ReaderTopBar::ReaderTopBar(ReaderContext& context, const BookSkin& skin) : context_(context), skin_(skin) {
    PartFinder& parts = context.parts;
    const Node& wallet = parts.Need(context.topBlock, "PremiumResPlate");
    // Keys and diamonds take slots 0 and 1, so this has to come before any own currency is added.
    CurrenciesValues = {&parts.Text(wallet, "res_keys"), &parts.Text(wallet, "res_premium")};
    Node& plate = BalancePlate(context, skin);
    if (context.StandartizedUI) {
        BuildStandardPlates(plate);
    } else {
        for (const QString& currency : skin.OwnCurrencies()) {
            // A book's own template knows nothing of the trial's currencies.
            auto* trial = skin.TestingNewUI
                              ? dynamic_cast<Label*>(PartFinder::Follow(plate, "res_" + currency))
                              : nullptr;
            if (!skin.TestingNewUI || trial)
                AddBalanceLabel(trial ? *trial : parts.Text(plate, "res_" + currency));
        }
    }
    WireHomeButton();
    WireShopButtons(wallet);
}

Node& ReaderTopBar::BalancePlate(ReaderContext& context, const BookSkin& skin) {
    const char* standard = skin.HasKarma() ? "ResourcesPlateType2" : "ResourcesPlateType1";
    return context.parts.Need(context.topBlock, context.StandartizedUI ? standard : "ResourcesPlate");
}

// In the trial a label added here fills two slots, and of its two values the later one stays on
// screen: {3, 40, 7, 9} leaves the first own currency showing 9.
void ReaderTopBar::AddBalanceLabel(Label& label) {
    CurrenciesValues.push_back(&label);
    if (skin_.TestingNewUI)
        CurrenciesValues.push_back(&label);
}

// The shorter list sets the bound: labels beyond the values keep their text, and values beyond the
// labels are dropped.
void ReaderTopBar::SetCurrenciesValue(const std::vector<int>& values) {
    for (size_t i = 0; i < std::min(values.size(), CurrenciesValues.size()); ++i)
        CurrenciesValues[i]->SetText(QString::number(values[i]));
}

void ReaderTopBar::UpdateKarmaState() {
    if (!KarmaInfo)
        return;
    const int karma = context_.DC.FlowPlayer->GetVariableValueByName(KarmaInfo->KarmaVariable);
    // Both borders count as normal: with borders 3 and 7, a karma of 2 gives the bad picture, 3 to
    // 7 the normal one and 8 the good one.
    KarmaInfo->KarmaImg->SetSprite(KarmaInfo->States[karma < KarmaInfo->BadBorder    ? 0
                                                     : karma > KarmaInfo->GoodBorder ? 2
                                                                                     : 1]);
}

void ReaderTopBar::BuildStandardPlates(Node& plate) {
    PartFinder& parts = context_.parts;
    // BalancePlate picked the other type, so this test must stay the reverse of the one there, or
    // the plate in use would be destroyed.
    parts.Need(context_.topBlock, skin_.HasKarma() ? "ResourcesPlateType1" : "ResourcesPlateType2").Destroy();
    Picture& pattern = parts.Image(plate, "res_template");
    if (const QColor color = BookSkin::GivenColor(context_.Meta.UIResTextColor); color.isValid()) {
        parts.Text(context_.topBlock, "IncreaseResources/Value").SetColor(color);
        parts.Text(pattern, "value").SetColor(color);
    }

    const QStringList currencies = skin_.OwnCurrencies();
    // Karma is taken to be the last own currency and is left to the meter: three currencies with
    // karma make two plates. An empty list makes none.
    for (int i = 0; i < currencies.size() - (skin_.HasKarma() ? 1 : 0); ++i) {
        Picture* copy = HelpUI::DuplicateTF(pattern);
        // The first copy lies where the pattern is and each next one a width further left: x 100
        // and width 80 give 100, 20, -60.
        HelpUI::SetX(*copy, pattern.LocalPosition().x() - i * pattern.Width());
        copy->SetSprite(skin_.Load("Others/RecourcesPlates/resources_" + currencies[i] + "_plate"));
        AddBalanceLabel(parts.Text(*copy, "value"));
    }
    // Always, even for a book whose only own currency is its karma: kept, the pattern would stand beside the
    // meter as a plate without a currency's picture, its "0" belonging to no balance and never changing.
    pattern.Destroy();
    if (skin_.HasKarma())
        BuildKarmaMeter(plate);
}

void ReaderTopBar::BuildKarmaMeter(Node& plate) {
    const AJLinkerMeta& meta = context_.Meta;
    const QString pictures = "Others/RecourcesPlates/" + meta.KarmaCurrency.toLower() + "/dynamic_";
    KarmaInfo = KarmaUIInfo{
        .KarmaVariable = BundlesController::ConvertLowerCurNameToVariableName(meta.KarmaCurrency),
        .KarmaImg = &context_.parts.Image(plate, "dynamic"),
        .States = {skin_.Load(pictures + "bad"), skin_.Load(pictures + "normal"),
                   skin_.Load(pictures + "good")},
        .GoodBorder = meta.KarmaGoodBorder,
        .BadBorder = meta.KarmaBadBorder,
    };
    // Added after the plates' labels, because karma comes last among the own currencies.
    CurrenciesValues.push_back(&context_.parts.Text(plate, "dynamic/value"));
    OwnDebug::Log("!!  KarmaInfo.KarmaVariable = " + KarmaInfo->KarmaVariable);
}

void ReaderTopBar::WireHomeButton() {
    Picture& button = context_.parts.Image(context_.topBlock, "HomeButton");
    auto* look = button.EnsureComponent<Button3States>();
    look->IdleState = skin_.Load("Others/HomeButton/home_btn_idle");
    look->PressedState = skin_.Load("Others/HomeButton/home_btn_pressed");
    look->ReleasedState = skin_.Load("Others/HomeButton/home_btn_released");
    button.SetSprite(look->IdleState);
    button.SetLocalPosition(button.LocalPosition() + QPointF(-0.5, 0.2));
    if (GameController::IsItSeparateVersion())
        button.SetDrawn(false);
    else
        context_.AssignHandler(ReaderContext::Feel::Plain, button, [this] { GoHome(); });
}

void ReaderTopBar::GoHome() {
    // With both switches on, the button ends the chapter instead of closing the book, and no click
    // sound is played here.
    if (GameController::AllowSkipChapterByHomeButton() && GameController::BuildForTesters()) {
        context_.DC.EndCurrentChapter();
        return;
    }
    context_.DC.CloseBook(true);
    SoundC::Play(GameSoundE::M_CloseOrReturnClick);
}

void ReaderTopBar::WireShopButtons(const Node& wallet) {
    bool diamonds = false;
    for (Node* icon : wallet.Children()) {
        if (icon->Name() != u"plus_icon")
            continue;
        Node& wrapper = context_.Instantiate("UI/OpenShopInBookWrapper", *icon);
        // The first plus_icon in child order opens the shop with false, later ones with true. The
        // flag has to be captured by value, since it changes below and is gone by the time of a
        // tap.
        context_.AssignHandler(ReaderContext::Feel::Plain, wrapper,
                               [this, diamonds] { context_.DC.OpenShop(diamonds); });
        diamonds = true;
    }
}

} // namespace fablewick
