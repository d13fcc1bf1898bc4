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
    /// Shows the whole text at once. False when there was nothing left worth a tap.
    bool Finish();
    void Stop();

private:
    void PlaceOnPlate(const TextBlock& block, int index) const;
    Routine PlayText(Label* label, QString whole, qsizetype shown);

    ReaderContext& context_;
    RoutineHandle CurrentTextType;
    Action FinalizeTextTyping;
    bool WhildeTypeingText = false;
};

} // namespace fablewick
