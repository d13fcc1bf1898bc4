#pragma once

#include "reader/screen/ReaderContext.h"

namespace fablewick {

class UIBookInfo;
struct AvailableBookInfo;

/// The window at the end of a chapter or of the book: the reward, a glimpse of what follows, and the way on.
class ChapterEndWindow {
public:
    ChapterEndWindow(ReaderContext& context, UIBookInfo& screen);

    /// A reopened window pays nothing again.
    void ShowEndChapterWindow(bool endOfBook, bool reopen);
    void HideEndChapterWindow();

private:
    Node& ImproveEndChapterWindow();
    void Present(bool endOfBook, int chapterN, bool rewarded);
    void WriteTexts(bool endOfBook, int chapterN, int reward);
    void CloseRewardGap(qreal gap);
    void PlaceDiamondAfterReward();
    void ArrangeButtons(bool endOfBook, int chapterN);
    void ShowReleaseTimer(bool vip);
    void ArrangeForSeparateEdition();
    void CountFinishedBook();

    void ContinueChapterEndWindow();
    void Continue();
    void LoadNextChapter();
    void BecomeVIPButtonHandler();
    /// From the start, with what was bought kept.
    void ReadAgain();

    void CreateDiamondForAdPanel();
    void DestroyFDPEndChapterWindow();
    void WatchVideo();

    std::shared_ptr<const AvailableBookInfo> Book() const;
    bool NeedsNoKey() const;

    ReaderContext& context_;
    GameController& GC = context_.GC;
    BookController& DC = context_.DC;
    UIBookInfo& screen_;
    PartFinder& parts_ = context_.parts;

    Node& EndChapterWindowTF = parts_.Need(context_.WindowsRoot, "EndChapterWindow");
    Label& heading_ = parts_.Text(EndChapterWindowTF, "Text1");
    /// What stands above the heading, where the template puts it. Without a reward it comes down by the
    /// reward's lines.
    struct Above {
        Node& node;
        QPointF at = node.AnchoredPosition();
        QSizeF size = node.SizeDelta();
    };
    Above plate_{parts_.Optional(EndChapterWindowTF, "BackgroundHuge")};
    Above above_[2] = {{parts_.Optional(EndChapterWindowTF, "Crest")},
                       {parts_.Optional(EndChapterWindowTF, "Afterglow")}};
    Label& description_ = parts_.Text(EndChapterWindowTF, "Text2");
    Node& diamondIcon_ = parts_.Need(EndChapterWindowTF, "DiamondIcon");
    Node& finale_ = parts_.Optional(EndChapterWindowTF, "Finale");
    Node& closeBlock_ = parts_.Need(EndChapterWindowTF, "SmallButtonLeft");
    Node& continueBlock_ = parts_.Need(EndChapterWindowTF, "ContinueButtonRight");
    Label& continueText_ = parts_.Text(continueBlock_, "Button/Text");
    Label& keyAmount_ = parts_.Text(continueBlock_, "Button/Amount");
    Node& keyIcon_ = parts_.Need(continueBlock_, "Button/KeyIcon");
    Node& timerPlate_ = ImproveEndChapterWindow();
    /// A book's own template may leave it out.
    Node& readAgainBlock_ = parts_.Optional(EndChapterWindowTF, "ReadAgainButtonRight");
    Label& timerText_ = parts_.Text(timerPlate_, "Button/Text");

    QPointer<Node> DiamondForAdPanelGO;
    /// What a tap on the timer plate does: 0 nothing, 1 open the VIP window.
    int BecomeVIPButtonHandlerType = 0;
};

} // namespace fablewick
