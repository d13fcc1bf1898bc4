/*
 * Checks the rules for the text of a line, each called as a plain function: the plate that a
 * length asks for, the coloured first letter, and the places where typing may pause. Lengths and
 * positions count UTF-16 units, so an emoji can take two.
 */
#include "reader/model/LineText.h"

#include "platform/scene/RichText.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

TEST(LineText, TakesTheFirstPlateWhoseLimitIsNotReached) {
    // With limits 40, 80 and 120, Brivant_1 moves on at 32 and 96, eight tenths of a limit, and
    // Verdane_2 at 36, nine tenths. A length equal to the reduced limit already takes the next
    // plate.
    const struct {
        int length;
        const char* book;
        int plate;
    } cases[] = {{31, "Brivant_1", 0}, {32, "Brivant_1", 1}, {95, "Brivant_1", 2},
                 {96, "Brivant_1", 3}, {35, "Verdane_2", 0}, {36, "Verdane_2", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LineText::PlateIndex(c.length, {40, 80, 120}, c.book), c.plate) << c.length;
    // Without limits, even one character gets 3, as if all three had been passed.
    EXPECT_EQ(LineText::PlateIndex(1, {}, "Brivant_1"), 3);
}

TEST(LineText, PaintsAWholeFirstLetterAndNeverMarkup) {
    EXPECT_EQ(LineText::PaintFirstLetter("Hi"), "<color=#e85959>H</color>i");
    EXPECT_EQ(LineText::PaintFirstLetter("🌙 up"), "<color=#e85959>🌙</color> up");
    EXPECT_EQ(LineText::PaintFirstLetter("H"), "H");
    EXPECT_EQ(LineText::PaintFirstLetter("<i>Hi</i>"), "<i>Hi</i>");
}

TEST(LineText, TypesAtLeastOneCharacterAStep) {
    EXPECT_EQ(LineText::TypingStep(1.f / 30), 5);
    // At the pace above this comes to roughly 0.15 of a character, and a step of 0 would never
    // finish the line.
    EXPECT_EQ(LineText::TypingStep(1.f / 1000), 1);
}

TEST(LineText, NoCutChangesWhatTheLineSays) {
    const QString line = "A <i>slow</i> 🌙 <size=30>rise</size>, " + RichText::Escape("<b>") + " and 2 < 3";
    for (qsizetype position = 0; position <= line.size(); ++position) {
        const qsizetype cut = LineText::NextCut(line, position);
        EXPECT_GE(cut, position);
        EXPECT_TRUE(line.first(cut).isValidUtf16()) << position;
        // The untyped rest is made transparent and not left out, so the parsed text must stay the
        // same wherever the cut falls, even when asked for inside a tag.
        const QString typed = line.first(cut) + "<color=#00000000>" + line.sliced(cut) + "</color>";
        EXPECT_EQ(RichText::Parse(typed).text, RichText::Parse(line).text) << position;
    }
}

} // namespace
} // namespace fablewick
