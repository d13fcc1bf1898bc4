/*
 * Chooses the plate that fits a text, lays the label on it and types the text out frame by frame.
 * FillFlexibleTextBlock stores the finished text in FinalizeTextTyping before the routine starts,
 * so Finish can show it at any moment of the typing. WhildeTypeingText tells Finish whether a tap
 * should still complete the text.
 */
#include "reader/lines/Typewriter.h"

#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "core/widgets/HelpUI.h"
#include "platform/Platform.h"
#include "reader/model/LineText.h"
#include "story/graph/AJLinkerMeta.h"

namespace fablewick {

TextBlock::TextBlock(PartFinder& parts, const Node& block, const Node& platesParent)
    : label(parts.Text(block, "Text")) {
    label.SetRich(true);
    for (const char* name : {"BackgroundSmall", "BackgroundMedium", "BackgroundBig"})
        plates.push_back(&parts.Need(platesParent, name));
    // The huge plate is optional; without it PlateFor takes the biggest one there is.
    if (Node* huge = platesParent.Child(u"BackgroundHuge"))
        plates.push_back(huge);
}

void Typewriter::FillFlexibleTextBlock(const QString& text, const TextBlock& block, bool karmaNotice) {
    Stop();
    const AJLinkerMeta& meta = context_.Meta;
    const bool painted = meta.UIPaintFirstLetterInRedException;
    PlaceOnPlate(block, PlateFor(text, block, karmaNotice));
    if (meta.UITextBlockFontSize > 0)
        block.label.SetFontSize(meta.UITextBlockFontSize);

    // The notice is there from the start, and typing begins after it, past the tags of a painted
    // first letter.
    const QString notice = karmaNotice ? Localiz::G("ReputationAffectExplanation") + "\n\n" : QString();
    FinalizeTextTyping = [&label = block.label, whole = notice + text] { label.SetText(whole); };
    if (context_.IsReadAutomatically())
        FinalizeTextTyping();
    else
        CurrentTextType = context_.screen.StartRoutine(PlayText(
            &block.label, notice + text, notice.size() + (painted ? LineText::PaintedLetterHead : 0)));
}

bool Typewriter::Finish() {
    if (!WhildeTypeingText)
        return false;
    // The routine stops first, or its next step would replace the whole text with a cut one.
    Stop();
    FinalizeTextTyping();
    return true;
}

void Typewriter::Stop() {
    CurrentTextType.Stop();
    WhildeTypeingText = false;
}

void Typewriter::PaintPlateAhead(const QString& text, const TextBlock& block, bool karmaNotice) const {
    PaintPicturesAhead(PlateFor(text, block, karmaNotice));
}

Node& Typewriter::PlateFor(const QString& text, const TextBlock& block, bool karmaNotice) const {
    const AJLinkerMeta& meta = context_.Meta;
    const qsizetype length =
        text.size() - (meta.UIPaintFirstLetterInRedException ? LineText::PaintedLetterExtra : 0);
    const int index = karmaNotice ? LineText::BiggestPlate
                                  : LineText::PlateIndex(length, meta.UITextPlateLimits, meta.UniqueID);
    // Index 3 in a block of three plates becomes 2, its last.
    return *block.plates[std::min<size_t>(index, block.plates.size() - 1)];
}

void Typewriter::PlaceOnPlate(const TextBlock& block, const Node& chosen) const {
    for (Node* plate : block.plates)
        plate->SetActive(plate == &chosen);

    const int offset = context_.Meta.UITextPlateOffset;
    block.label.SetWorldPosition(chosen.WorldPosition());
    // With an offset of 20 on a plate 200 high, the label's y grows by 10 and its height becomes
    // 180.
    HelpUI::SetY(block.label, block.label.LocalPosition().y() + offset / 2.0);
    block.label.SetHeight(chosen.Height() - offset);
    block.label.SetAlignment(Qt::AlignCenter);
}

// The text is taken by value, since the coroutine outlives the caller's string.
Routine Typewriter::PlayText(Label* label, QString whole, qsizetype shown) {
    const FrameLoop& loop = context_.GC.platform.loop;
    WhildeTypeingText = true;
    while ((shown = LineText::NextCut(whole, shown + LineText::TypingStep(loop.DeltaTime()))) <
           whole.size()) {
        // So near the end, a tap means the next line.
        if (whole.size() - shown <= 4)
            WhildeTypeingText = false;
        // The hidden rest keeps the words where they will be.
        label->SetText(whole.first(shown) + "<color=#00000000>" + whole.sliced(shown) + "</color>");
        co_await NextFrame();
    }
    label->SetText(whole);
    WhildeTypeingText = false;
}

} // namespace fablewick
