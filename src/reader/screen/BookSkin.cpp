/*
 * Loads a book's button, frame and popup pictures from its UI package and, for a standardised
 * interface, dresses the built-in template in the book's pictures, fonts and colours.
 * InitUISprites has to run before GetChoiceSpriteState, which indexes the state lists that it
 * fills. The sets of own buttons keep the order of OwnCurrencies, so a look from ChoiceLookOf
 * finds its set by position. Fonts and colours are first read into members and then handed down
 * the node tree; an empty font or invalid colour leaves a label as the template has it.
 */
#include "reader/screen/BookSkin.h"

#include "core/GameController.h"
#include "platform/Platform.h"
#include "platform/storage/Package.h"
#include "reader/model/LineText.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

// These paths start at the reader's root node. They are initialised from top to bottom, so each
// has to stand below the ones it is built from, and all of them above StandardPictures.
const QString Top = "TopAndCharacter/Root/TopBlock/";
const QString Main = "TextAndChoices/Root/MainHeroBlock/";
const QString Choice = Main + "ChoiceBlock/";
const QString Second = "TextAndChoices/Root/SecondRoleBlock/";
const QString Windows = "TextAndChoices/WindowsAndNotifications/";
const QString End = Windows + "EndChapterWindow/";
const QString Buy = Windows + "BuyResWindow/";
const QString LookWindow = Windows + "ChooseYourLook/";

// The plates lie at a different depth in each block: below TextBlock/Backgrounds, below
// Backgrounds, or directly in the block.
QStringList LinePlates(const QString& plate) {
    return {Main + "TextBlock/Backgrounds/" + plate, Second + "Backgrounds/" + plate,
            "TextAndChoices/Root/TellerBlock/" + plate};
}

/// Each picture of a skin, and the parts of the built-in template that show it.
const std::pair<const char*, QStringList> StandardPictures[] = {
    {"Others/ConsequensesIcon/consequences_icon", {Top + "WarningBlock/WarnIcon"}},
    {"Others/PremiumResourcesPlate/prem_resources_plate", {Top + "PremiumResPlate"}},
    {"TextPlates/character_name_plate", {Second + "CharacterNameBlock", Main + "CharacterNameBlock"}},
    {"TextPlates/small_text_plate", LinePlates("BackgroundSmall")
                                        << Choice + "TextBackground" << Windows + "TypeYourName/InputParent"
                                        << LookWindow + "TextBlock"},
    {"TextPlates/medium_text_plate", LinePlates("BackgroundMedium")
                                         << Windows + "SmallWindow/BackgroundHuge"},
    {"TextPlates/big_text_plate", LinePlates("BackgroundBig")},
    {"TextPlates/huge_text_plate", LinePlates("BackgroundHuge")
                                       << End + "BackgroundHuge" << Buy + "BackgroundHuge"},
    {"Choice/Timer/choice_timer_background", {Choice + "TimerBlock/TimerIcon"}},
    {"Choice/Lock/choice_lock", {Choice + "PatternLine1/LockIcon"}},
    {"Choice/ChoiceBackgrounds/choice_2_variants_background", {Choice + "ChoiceWith2Lines"}},
    {"Choice/ChoiceBackgrounds/choice_3_variants_background", {Choice + "ChoiceWith3Lines"}},
    {"Choice/ChoiceBackgrounds/choice_4_variants_background", {Choice + "ChoiceWith4Lines"}},
    {"Choice/Frames/blocked_choice_frame_idle", {Choice + "PatternLine1/Background/BlockedBack"}},
    {"Others/Shared/shared_diamond_icon", {End + "DiamondIcon"}},
    {"Others/Shared/shared_key_icon", {End + "ContinueButtonRight/Button/KeyIcon"}},
    {"Others/MessagePopups/message_popup_background", {Windows + "Notification"}},
    {"Others/InputField/input_bar_background", {Windows + "TypeYourName/InputParent/InputField"}},
    {"Windows/SmallButton/small_wnd_btn_idle",
     {End + "SmallButtonLeft/Button", Buy + "SmallButtonLeft/Button", Buy + "SmallButtonRight/Button",
      Windows + "SmallWindow/SmallButtonLeft/Button"}},
    {"Windows/WideButton/wide_wnd_btn_idle",
     {End + "ContinueButtonRight/Button", End + "BecomeVIPButtonRight/Button",
      End + "ReadAgainButtonRight/Button"}},
    {"Choice/ChoiceButtons/default/btn_idle",
     {Windows + "TypeYourName/AcceptButton", LookWindow + "AcceptButton", Windows + "Wardrobe/AcceptButton"}},
    {"CharacterPlates/blue_character_plate",
     {LookWindow + "1Variant/Emotion5Angle", LookWindow + "2Variant/Emotion5Angle",
      LookWindow + "3Variant/Emotion5Angle"}},
};

/// The texts below these keep the template's colours.
const QStringList BlocksWithOwnColours = {"CharacterNameBlock", "InputField", "TimerBlock",
                                          "WardrobePricePlate", "Notification"};

// Takes red, green, blue and alpha, each clamped, so {300, -5, 10, 255} becomes {255, 0, 10, 255}.
// Fewer than four channels give an invalid colour, which the label code treats as none.
QColor ColorOf(const std::vector<int>& channels) {
    if (channels.size() < 4)
        return {};
    const auto channel = [&](int index) { return std::clamp(channels[index], 0, 255); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

// TestingNewUI is declared before context_ and so is initialised first, which is why it reads the
// parameter and not the member.
BookSkin::BookSkin(ReaderContext& context)
    : TestingNewUI(context.GC.platform.settings.Flag("reader.testingNewUI")), context_(context) {}

void BookSkin::InitUISprites() {
    RegularChoice = LoadStates(ChoiceButtonPictures(ChoiceButtonFolder(PlainLook)));
    PremiumChoice = LoadStates(ChoiceButtonPictures(ChoiceButtonFolder(DiamondsLook)));
    KeyChoice = LoadStates(ChoiceButtonPictures(ChoiceButtonFolder(KeysLook)));
    // RegularChoice has to be loaded by now, as it stands in for missing buttons. Each turn adds
    // one entry to both lists even if no picture loads, which keeps their positions equal to those
    // in OwnCurrencies. A second run would append them all again.
    for (const QString& currency : OwnCurrencies()) {
        // A skin need not have buttons for its karma.
        const UIBookButtonSpritesData own = LoadStates(ChoiceButtonPictures(currency));
        // The first state decides for the whole set: the blocked picture where IsVerdane holds,
        // the idle one elsewhere.
        CurrenciesChoices.push_back(own.States.front() ? own : RegularChoice);
        IncrResPlateSprites.push_back(Load("Others/ChangingResourcesPopups/changing_" + currency + "_popup"));
    }
    // Where IsVerdane holds, this frame's list of states stays empty, as does that of
    // PremiumChoiceFrame where IsHarrowin does not, so neither can be indexed without a check.
    if (!IsVerdane(context_.BookID))
        BlockedChoiceFrame = LoadStates("Choice/Frames/blocked_choice_frame_");
    if (IsHarrowin(context_.BookID))
        PremiumChoiceFrame = LoadStates("Choice/Frames/premium_choice_frame_");
    for (const QString colour : {"red", "green", "purple", "yellow", "blue"})
        EmotionHexagons.push_back(Load("CharacterPlates/" + colour + "_character_plate"));
    if (context_.StandartizedUI)
        InitStandartizedUI();
}

QString BookSkin::Root() const {
    return SkinRoot(context_.BookID);
}

// Without a UI bundle the result is an empty sprite, not an error.
Sprite BookSkin::Load(const QString& path) const {
    const auto package = context_.BC.GetUIBundle();
    return package ? package->LoadSprite(Root() + path + ".png") : Sprite();
}

// The order follows ESpriteState. With the blocked picture in front, the enum's value is the
// index; without it each state sits one place lower, so Pressed, which is 2, is found at 1. A
// picture that fails to load still takes its place.
UIBookButtonSpritesData BookSkin::LoadStates(const QString& pathBeforeState) const {
    UIBookButtonSpritesData sprites;
    if (IsVerdane(context_.BookID))
        sprites.States.push_back(Load(pathBeforeState + "blocked"));
    for (const char* state : {"idle", "pressed", "released"})
        sprites.States.push_back(Load(pathBeforeState + state));
    return sprites;
}

Sprite BookSkin::GetChoiceSpriteState(int look, ESpriteState state) const {
    // Own looks count from 1 and the list from 0, so look 2 reads CurrenciesChoices[1]. A look
    // beyond the list ends up with the regular buttons, like PlainLook.
    const bool own = look > 0 && look <= std::ssize(CurrenciesChoices);
    const UIBookButtonSpritesData& sprites = own                    ? CurrenciesChoices[look - 1]
                                             : look == KeysLook     ? KeyChoice
                                             : look == DiamondsLook ? PremiumChoice
                                                                    : RegularChoice;
    // Other books have no blocked state, and show the idle one for it.
    return sprites.States[IsVerdane(context_.BookID) ? int(state) : std::max(int(state) - 1, 0)];
}

QStringList BookSkin::OwnCurrencies() const {
    if (TestingNewUI)
        return {"good", "rebel"};
    const std::vector<QString>& all = context_.Meta.CurrenciesInOrderOfUI;
    // Skips keys and diamonds; a list of two entries or fewer leaves nothing.
    return QStringList(all.begin(), all.end()).mid(2);
}

// Both an empty name and "-" stand for no karma, and a book without the standardised interface has
// none whatever its meta file says.
bool BookSkin::HasKarma() const {
    const QString& karma = context_.Meta.KarmaCurrency;
    return context_.StandartizedUI && !karma.isEmpty() && karma != u"-";
}

// The first channel also tells whether the colour is given: {0, 0, 0, 0} counts as not given, just
// like an empty list.
QColor BookSkin::GivenColor(const std::vector<int>& channels) {
    return !channels.empty() && channels.front() > 0 ? ColorOf(channels) : QColor();
}

// The order of the tests matters: where IsHarrowin holds, the fixed grey applies even without the
// standardised interface.
QColor BookSkin::BlockedChoiceTextColor() const {
    if (IsHarrowin(context_.BookID))
        return {108, 108, 108};
    if (!context_.StandartizedUI)
        return {};
    return context_.Meta.UIOverridedTextColor ? ColorOf(context_.Meta.UIBlockedTextColor)
                                              : QColor(153, 146, 132);
}

void BookSkin::InitStandartizedUI() {
    Node& root = context_.RootTF;
    // This has to come first, since the walks below read the fonts and colours that it stores. The
    // first branch takes only the fonts, the second the text colours and outlines too.
    InitializeFontsAndTextColors();
    AssignFontsRecursively(*root.Child(u"TopAndCharacter"), false);
    AssignFontsRecursively(*root.Child(u"TextAndChoices"), true);

    // Each picture is loaded once and shared by its parts. A path that the template lacks gets a
    // spare, and the finder's outcome reports it.
    for (const auto& [picture, paths] : StandardPictures) {
        const Sprite sprite = Load(picture);
        for (const QString& path : paths)
            context_.parts.Image(root, path).SetSprite(sprite);
    }
    const Sprite plus = Load("Others/Shared/shared_plus_icon");
    // Going through the direct children reaches every picture of this name, and finding none does
    // not count as a missing part.
    for (Node* child : context_.parts.Need(root, Top + "PremiumResPlate").Children()) {
        if (auto* icon = qobject_cast<Picture*>(child); icon && icon->Name() == u"plus_icon")
            icon->SetSprite(plus);
    }
    // Where the wardrobe does not respond, its plate is neither loaded nor required of the
    // template.
    if (WardrobeResponds(context_.Meta))
        context_.parts.Image(root, Windows + "Wardrobe/TextBlock")
            .SetSprite(Load("Others/Wardrobe/text_plate"));
}

void BookSkin::InitializeFontsAndTextColors() {
    if (const auto package = context_.BC.GetUIBundle()) {
        const QString fonts = Root() + "Others/Fonts/";
        mainFont_ = package->LoadFont(Root() + SkinTextFont);
        nameFont_ = package->LoadFont(fonts + "character_name_font.ttf");
        walletFont_ = package->LoadFont(fonts + "premium_res_font.ttf");
    }
    if (context_.Meta.UIOverridedTextColor) {
        mainTextColor_ = ColorOf(context_.Meta.UITextColor);
        outlineTextColor_ = ColorOf(context_.Meta.UIOutlineColor);
    }
}

// Once colorAndOutline is false for a node, it stays false for everything below it, while fonts
// are still assigned all the way down.
void BookSkin::AssignFontsRecursively(Node& node, bool colorAndOutline) const {
    const QString name = node.Name();
    if (auto* label = qobject_cast<Label*>(&node)) {
        const QString special = name == u"Name"                                 ? nameFont_
                                : name == u"res_keys" || name == u"res_premium" ? walletFont_
                                                                                : QString();
        // A missing name or wallet font gives way to the main one; if that is missing too, the
        // label keeps its font.
        if (const QString font = special.isEmpty() ? mainFont_ : special; !font.isEmpty())
            label->SetFont(font);
        if (colorAndOutline)
            Colour(*label);
    }
    // The name is coloured from its block because the walk passes false into CharacterNameBlock,
    // so Colour never reaches the label to replace this colour.
    if (const QColor color = GivenColor(context_.Meta.UIChNameTextColor);
        colorAndOutline && name == u"CharacterNameBlock" && color.isValid())
        context_.parts.Text(node, "Name").SetColor(color);
    // A listed block still follows the flag it was given; only its descendants lose the colours.
    for (Node* child : node.Children())
        AssignFontsRecursively(*child, colorAndOutline && !BlocksWithOwnColours.contains(name));
}

void BookSkin::Colour(Label& label) const {
    const bool isCost = label.Name() == u"ResCountText";
    // A price takes its own optional colour and, by the test below, no outline from the book.
    if (const QColor color = isCost ? GivenColor(context_.Meta.UIResTextColor) : mainTextColor_;
        color.isValid())
        label.SetColor(color);
    // Only a label that already has an outline colour takes the book's. One with alpha 0 is
    // replaced by an invalid colour.
    if (!isCost && outlineTextColor_.isValid() && label.property("outlineColor").value<QColor>().isValid())
        label.SetOutline(outlineTextColor_.alpha() > 0 ? outlineTextColor_ : QColor());
}

} // namespace fablewick
