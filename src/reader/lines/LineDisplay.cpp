/*
 * Puts one line of dialogue on the screen, with its portrait, name and text. ShowDialogueFragment
 * drops whatever is still running and lets the backdrop's pause pass before Build, which picks the
 * role from the speaker's atlas name, sets up the portrait and either slides it in or goes
 * straight to ShowBlocks. The slide keeps its ending in FinalizeBuildingDialogFrag, so that its
 * natural end and an early finish through CheckFinalizationBuildingDialogFrag do the same work.
 * ShowBlocks then hands the text to the typewriter, or writes a question out whole.
 */
#include "reader/lines/LineDisplay.h"

#include "core/widgets/AnimHelper.h"
#include "reader/appearance/Portraits.h"
#include "reader/lines/Backdrop.h"
#include "reader/model/LineText.h"
#include "reader/screen/BookSkin.h"
#include "story/AIReader.h"
#include "story/BookController.h"

namespace fablewick {

LineDisplay::Side::Side(PartFinder& parts, Node& portraitRoot, qreal slideFrom)
    : root(portraitRoot), frame(parts.Need(root, "5Agnle")),
      emotionPlate(parts.Image(frame, "Emotion5Angle")), spriteRoot(parts.Need(frame, "Character")),
      startOffset(slideFrom) {}

// At 0 the portrait is half its size and startOffset away from its place; at 1 it rests. With
// -400, progress 0.5 gives a scale of 0.75 and a shift of -200.
void LineDisplay::Side::Slide(float progress) const {
    frame.SetLocalScale(restingScale * (0.5 + 0.5 * progress));
    frame.SetLocalPosition(restingPosition + QPointF(startOffset * (1 - progress), 0));
}

LineDisplay::LineDisplay(ReaderContext& context, const BookSkin& skin, const Portraits& portraits,
                         Backdrop& backdrop)
    : context_(context), skin_(skin), portraits_(portraits), backdrop_(backdrop) {
    for (Label* label : {&MainHeroChoiceTextLabel, &MainHeroNameLabel, &SecondHeroNameLabel})
        label->SetRich(true);
    ContinueHandlerWrapper.SetSize({515, 850});
    context.AssignHandler(ReaderContext::Feel::Plain, ContinueHandlerWrapper,
                          [this] { context_.DC.Continue(); });
    HideDialogueFragments();
}

void LineDisplay::ShowDialogueFragment(const DialogueLine& line) {
    Stop();
    // The line is copied, since the action may run after the caller's line is gone.
    backdrop_.AfterPause([this, line] { Build(line); });
}

bool LineDisplay::CheckFinalizationBuildingDialogFrag() {
    // Read before RunOnce empties the action. Finish is called whatever this says, because it
    // stands first in the returned condition.
    const bool sliding = bool(FinalizeBuildingDialogFrag);
    BuildDialogFragRoutine.Stop();
    RunOnce(FinalizeBuildingDialogFrag);
    // The finished slide may just have started the typing.
    return typewriter_.Finish() || sliding;
}

void LineDisplay::HideDialogueFragments() {
    StopSlide();
    for (Node* node : {&ContinueHandlerWrapper, &MainHeroBlockTF, &SecondHeroBlockTF, &TellerBlockTF,
                       &mainSide_.root, &secondSide_.root})
        node->SetActive(false);
}

void LineDisplay::Stop() {
    StopSlide();
    typewriter_.Stop();
}

void LineDisplay::StopSlide() {
    BuildDialogFragRoutine.Stop();
    // The pending ending is dropped, not run, so the blocks of an abandoned line do not appear;
    // both portraits go back to rest for the next slide.
    FinalizeBuildingDialogFrag = nullptr;
    mainSide_.Slide(1);
    secondSide_.Slide(1);
}

void LineDisplay::Build(const DialogueLine& line) {
    const QString& speaker = line.speaker.BaseNameInAtlas;
    const Role role = speaker == u"Teller"                       ? Role::Teller
                      : speaker == context_.DC.GetMainPersonID() ? Role::MainHero
                                                                 : Role::OtherHero;
    // Also noted for the teller, so a hero who speaks again after the narrator counts as new and
    // slides in once more.
    const bool isNewSpeaker = std::exchange(CurChID, speaker) != speaker;
    HideDialogueFragments();
    ContinueHandlerWrapper.SetActive(true);
    if (role == Role::Teller) {
        ShowBlocks(line, role);
        return;
    }

    const Side& side = role == Role::MainHero ? mainSide_ : secondSide_;
    side.root.SetActive(true);
    side.emotionPlate.SetSprite(skin_.EmotionHexagons[int(line.emotion)]);
    portraits_.FillChPentagon(side.spriteRoot,
                              portraits_.BuildCharacterSpritesList(line.speaker, line.emotion, -1, false));
    backdrop_.SetDynamicLocationBaseOffset(role == Role::MainHero);
    if (isNewSpeaker && !context_.IsReadAutomatically()) {
        PaintBlocksAhead(line, role);
        SlideIn(side, [this, line, role] { ShowBlocks(line, role); });
    } else {
        ShowBlocks(line, role);
    }
}

// The frames of a slide-in cost little; the words come on time at its end only when their plates are
// painted by then.
void LineDisplay::PaintBlocksAhead(const DialogueLine& line, Role role) const {
    if (line.choice)
        return PaintPicturesAhead(MainHeroChoiceBlockTF);
    // The karma flag is only read here; ShowBlocks clears it, and both must see the same value to
    // choose the same plate.
    typewriter_.PaintPlateAhead(ShownText(line), TextBlockOf(role), ApplyKarmaNoticeToNextDialogFrag);
    PaintPicturesAhead(*(role == Role::MainHero ? MainHeroNameLabel : SecondHeroNameLabel).Parent());
}

const TextBlock& LineDisplay::TextBlockOf(Role role) const {
    return role == Role::Teller ? tellerText_ : role == Role::MainHero ? mainText_ : secondText_;
}

QString LineDisplay::ShownText(const DialogueLine& line) const {
    // The tool's tags go first, because PaintFirstLetter skips a text that opens with a tag.
    return Painted(LineText::WithoutToolColours(line.text));
}

void LineDisplay::SlideIn(const Side& side, Action showBlocks) {
    side.Slide(0);
    FinalizeBuildingDialogFrag = [&side, showBlocks = std::move(showBlocks)] {
        side.Slide(1);
        showBlocks();
    };
    const RT_UIAnimComb step([&side](float progress) { side.Slide(progress); }, 0, 0.3f);
    BuildDialogFragRoutine = context_.screen.StartRoutine(
        AnimHelper::PlanAnimCombination({step}, [this] { RunOnce(FinalizeBuildingDialogFrag); }));
}

void LineDisplay::ShowBlocks(const DialogueLine& line, Role role) {
    // The entries lie in the hero's block, so every question goes there, whoever asks it.
    MainHeroBlockTF.SetActive(role == Role::MainHero || line.choice);
    MainHeroTextBlockTF.SetActive(!line.choice);
    MainHeroChoiceBlockTF.SetActive(line.choice);
    // Another speaker's question uses the hero's block without the hero's name plate.
    MainHeroNameLabel.Parent()->SetActive(role == Role::MainHero);
    SecondHeroBlockTF.SetActive(role == Role::OtherHero && !line.choice);
    TellerBlockTF.SetActive(role == Role::Teller && !line.choice);

    // The narrator's name lands in the second hero's label, whose block is hidden then.
    Label& name = role == Role::MainHero ? MainHeroNameLabel : SecondHeroNameLabel;
    // Numbers and hyphens tell an author's variants of a character apart; the player's own name keeps them.
    const bool players = line.displayName == context_.DC.GetPlayerName();
    // Escaping comes before painting, whose own tags must stay markup.
    name.SetText(
        Painted(RichText::Escape(players ? line.displayName : LineText::ShownName(line.displayName))));
    const QString text = ShownText(line);
    if (line.choice) {
        MainHeroChoiceTextLabel.SetText(text);
        if (context_.Meta.UITextBlockFontSize > 0)
            MainHeroChoiceTextLabel.SetFontSize(context_.Meta.UITextBlockFontSize);
    } else {
        // Only a typed line uses up the notice; a question leaves it for the line after.
        typewriter_.FillFlexibleTextBlock(text, TextBlockOf(role),
                                          std::exchange(ApplyKarmaNoticeToNextDialogFrag, false));
    }

    Run(line.onShown);
    if (!line.choice)
        context_.DC.AutoReader().DFHasBeenShownHandler();
}

QString LineDisplay::Painted(const QString& text) const {
    return context_.Meta.UIPaintFirstLetterInRedException ? LineText::PaintFirstLetter(text) : text;
}

} // namespace fablewick
