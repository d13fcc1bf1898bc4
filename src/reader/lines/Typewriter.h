#pragma once

#include "reader/screen/ReaderContext.h"

namespace fablewick {

/// A label for lines, and the plates from which each line takes the one that fits it.
struct TextBlock {
    TextBlock(PartFinder& parts, const Node& block, const Node& platesParent);

    Label& label;
    std::vector<Node*> plates;
};

/// Lays a line on its plate and types it.
class Typewriter {
public:
    explicit Typewriter(ReaderContext& context) : context_(context) {}

    void FillFlexibleTextBlock(const QString& text, const TextBlock& block, bool karmaNotice);
    /// Paints the plate that the text will take, while the block is still hidden.
    void PaintPlateAhead(const QString& text, const TextBlock& block, bool karmaNotice) const;
    /// Shows the whole text at once. False when there was nothing left worth a tap.
    bool Finish();
    void Stop();

private:
    Node& PlateFor(const QString& text, const TextBlock& block, bool karmaNotice) const;
    void PlaceOnPlate(const TextBlock& block, const Node& chosen) const;
    Routine PlayText(Label* label, QString whole, qsizetype shown);

    ReaderContext& context_;
    RoutineHandle CurrentTextType;
    Action FinalizeTextTyping;
    bool WhildeTypeingText = false;
};

} // namespace fablewick
