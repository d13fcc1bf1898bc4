/*
 * Declares the choice block, whose nodes are looked up once when the object is made, while the
 * buttons are made for each choice and owned through ChoiceUIStruct.
 */
#pragma once

#include "reader/choices/ChoiceUIData.h"
#include "reader/screen/BookSkin.h"
#include "story/graph/StoryScript.h"

namespace fablewick {

class LineDisplay;
struct ChoiceEntry;
struct DialogChoice;

/// The buttons of a choice under its question. It only shows them: the book controller judges a tap.
class ChoiceList {
public:
    ChoiceList(ReaderContext& context, const BookSkin& skin, LineDisplay& lines);

    void BuildDialogEntries(const std::shared_ptr<const DialogChoice>& choice);
    // Can be called with no choice on screen.
    void ClearDialogEntries();
    void UpdateTimer(int seconds) { ChoiceTimerValueLabel.SetText(QString::number(seconds)); }

private:
    /// What an entry asks of the player.
    struct Demand {
        // Tells the button's sprite and the kind of demand. The default, together with met,
        // describes an entry that asks for nothing.
        int look = BookSkin::PlainLook;
        QString currency;
        QString amount;
        bool met = true;

        // Looks of 0 and below stay tappable even if unmet; the book controller then decides.
        bool IsBlocked() const { return look > 0 && !met; }
    };

    // References into one entry's nodes, looked up afresh for the pattern and for each clone, so
    // they must not outlive the entry.
    struct EntryParts {
        EntryParts(ReaderContext& context, const Node& entry);

        Node& lock;
        Picture& button;
        Label& text;
        Label& cost;
    };

    void BuildEntries(const DialogChoice& choice);
    Demand DemandOf(const ChoiceEntry& entry) const;
    bool IsFree(const Demand& demand, int n) const;
    static QString ComparisonSign(EChoiceEntryCompareType type);
    void AddEntry(int n, QString text, const Demand& demand);
    void WriteText(Label& label, const QString& text, qreal fieldWidth) const;
    void Dress(const Node& root, const Demand& demand) const;
    void Listen(Node& root, int n);
    void Announce(const DialogChoice& choice, const std::vector<Demand>& demands) const;

    ReaderContext& context_;
    const BookSkin& skin_;
    LineDisplay& lines_;
    // Used by the initialisers below, so it must stay declared before them.
    PartFinder& parts_ = context_.parts;

    Node& block_ = parts_.Need(context_.textRoot, "MainHeroBlock/ChoiceBlock");
    Node& ChoiceEntryPattern = parts_.Need(block_, "PatternLine1");
    Node& SecondChoiceEntryPattern = parts_.Need(block_, "PatternLine2");
    // The distance between two entries, read from both patterns and therefore declared after them.
    const qreal ChoiceLineOffset =
        ChoiceEntryPattern.LocalPosition().y() - SecondChoiceEntryPattern.LocalPosition().y();
    Node& ChoiceTimerBlock = parts_.Need(block_, "TimerBlock");
    Label& ChoiceTimerValueLabel = parts_.FirstChild<Label>(parts_.FirstChild(ChoiceTimerBlock));
    /// By the number of entries.
    std::map<size_t, Node*> ChoicesBackgrounds;
    // The owning pointer, null while no choice is up. Everything else keeps a weak one, and
    // resetting this ends the choice.
    std::shared_ptr<ChoiceUIData> ChoiceUIStruct;
};

} // namespace fablewick
