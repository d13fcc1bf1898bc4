#pragma once

#include "reader/lines/Typewriter.h"
#include "reader/model/EChEmotion.h"
#include "story/graph/AJLinkerMeta.h"

namespace fablewick {

class Backdrop;
class BookSkin;
class Portraits;

struct DialogueLine {
    QString displayName;
    AJMetaCharacterData speaker;
    EChEmotion emotion = EChEmotion::Standart;
    QString text;
    /// The text is the question above a choice.
    bool choice = false;
    /// Runs when the text block has appeared.
    Action onShown;
};

/// Shows one line at a time: the hero's on the left, another character's on the right, the narrator's
/// without a portrait.
class LineDisplay {
public:
    LineDisplay(ReaderContext& context, const BookSkin& skin, const Portraits& portraits, Backdrop& backdrop);

    void ShowDialogueFragment(const DialogueLine& line);
    bool CheckFinalizationBuildingDialogFrag();
    void HideDialogueFragments();
    void SetNextDFragKarmaNotice() { ApplyKarmaNoticeToNextDialogFrag = true; }
    void Stop();

private:
    enum class Role { Teller, MainHero, OtherHero };

    /// A portrait, and how it comes in from its edge of the screen.
    struct Side {
        Side(PartFinder& parts, Node& portraitRoot, qreal slideFrom);
        void Slide(float progress) const;

        Node& root;
        Node& frame;
        Picture& emotionPlate;
        Node& spriteRoot;
        const qreal startOffset;
        const QPointF restingPosition = frame.LocalPosition();
        const QPointF restingScale = frame.LocalScale();
    };

    void Build(const DialogueLine& line);
    void SlideIn(const Side& side, Action showBlocks);
    void StopSlide();
    void ShowBlocks(const DialogueLine& line, Role role);
    void PaintBlocksAhead(const DialogueLine& line, Role role) const;
    const TextBlock& TextBlockOf(Role role) const;
    QString ShownText(const DialogueLine& line) const;
    QString Painted(const QString& text) const;

    ReaderContext& context_;
    const BookSkin& skin_;
    const Portraits& portraits_;
    Backdrop& backdrop_;
    PartFinder& parts_ = context_.parts;
    Typewriter typewriter_{context_};

    Node& ContinueHandlerWrapper = parts_.Need(context_.sceneRoot, "ContinueHandlerWrapper");
    const Side mainSide_{parts_, parts_.Need(context_.sceneRoot, "MainHeroRolBlock"), -400};
    const Side secondSide_{parts_, parts_.Need(context_.sceneRoot, "SecondRoleBlock"), 400};

    Node& MainHeroBlockTF = parts_.Need(context_.textRoot, "MainHeroBlock");
    Node& MainHeroTextBlockTF = parts_.Need(MainHeroBlockTF, "TextBlock");
    Node& MainHeroChoiceBlockTF = parts_.Need(MainHeroBlockTF, "ChoiceBlock");
    Label& MainHeroChoiceTextLabel = parts_.Text(MainHeroChoiceBlockTF, "Text");
    Label& MainHeroNameLabel = parts_.Text(MainHeroBlockTF, "CharacterNameBlock/Name");
    Node& SecondHeroBlockTF = parts_.Need(context_.textRoot, "SecondRoleBlock");
    Label& SecondHeroNameLabel = parts_.Text(SecondHeroBlockTF, "CharacterNameBlock/Name");
    Node& TellerBlockTF = parts_.Need(context_.textRoot, "TellerBlock");
    const TextBlock mainText_{parts_, MainHeroTextBlockTF, parts_.Need(MainHeroTextBlockTF, "Backgrounds")};
    const TextBlock secondText_{parts_, SecondHeroBlockTF, parts_.Need(SecondHeroBlockTF, "Backgrounds")};
    const TextBlock tellerText_{parts_, TellerBlockTF, TellerBlockTF};

    /// The atlas name of the previous line's speaker.
    QString CurChID;
    RoutineHandle BuildDialogFragRoutine;
    /// Set while a portrait slides in.
    Action FinalizeBuildingDialogFrag;
    bool ApplyKarmaNoticeToNextDialogFrag = false;
};

} // namespace fablewick
