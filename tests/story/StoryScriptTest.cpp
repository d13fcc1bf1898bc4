/*
 * Feeds tables of script text to the condition, assignment and command parsers, then to the line
 * text and dialog choices built on the same syntax. The tables share one set of variables, so
 * changing a value there shifts expected results in several tests. Premium is the currency whose
 * literal amounts are scaled by a factor, and each test passes its own.
 */
#include "story/graph/StoryScript.h"

#include "story/model/DialogChoice.h"
#include "story/model/LineText.h"
#include "story/model/StoryCommands.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestChapter.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

const StoryVariables Variables = {
    {"Currency.Keys", 3}, {"Currency.Premium", 10}, {"Currency.Hearts", 4}, {"A.b", 1}};

TEST(StoryScript, DecidesConditions) {
    // Terms that do not parse are dropped before the rest is joined. With none left, an AND holds
    // and an OR does not: "Currency.Keys = 9" is true, but two bad terms around "||" are false.
    // The OR rule also shows in "A.b == 0 && Currency.Keys == 3 || A.b == 5", which usual
    // precedence would make false.
    const std::pair<const char*, bool> cases[] = {
        {"Currency.Keys >= 3", true},
        {"Currency.Keys > 3", false},
        {" Currency.Keys<=3; ", true},
        {"Currency.Keys < Currency.Premium", true},
        {"A.b == true", true},
        {"A.b != true", false},
        {"A.b == 1 && Currency.Keys == 0", false},
        // Any "||" makes it all OR.
        {"A.b == 0 && Currency.Keys == 3 || A.b == 5", true},
        // What does not parse does not count.
        {"Currency.Keys = 9", true},
        {"A.b == True || No.such == 0", false},
        {"A.b\t== 0", true},
        // Against a variable, an unknown name reads as 0.
        {"No.such >= A.b", false},
    };
    for (const auto& [script, holds] : cases)
        EXPECT_EQ(StoryScript::Evaluate(script, Variables), holds) << script;
}

TEST(StoryScript, WorksOutAssignments) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    // An empty "after" means the statement must be refused. For diamonds, 5 becomes 7.5 and then
    // 8, leaving 2 of 10, while 3 becomes 4.5 and then 4, giving 14. An amount read from a
    // variable is not scaled, so 3 keys give 13. Scaling past the int range stops at Max, whereas
    // plain addition wraps round to Min.
    const struct {
        const char* statement;
        int before;
        std::optional<int> after;
    } cases[] = {
        {"A.b -= 1", 3, 2},
        {"A.b = true;", 7, 1},
        {"A.b = Currency.Keys", 7, 3},
        {"A.b /= 2", 7, 4},
        {"A.b /= 2", -7, -3},
        {"A.b /= 0", 7, 7},
        {"A.b /= -1", Min, Max},
        {"A.b += 1", Max, Min},
        // Numbers given to diamonds are multiplied by 1.5, halves going to the even neighbour.
        {"Currency.Premium -= 5", 10, 2},
        {"Currency.Premium += 3", 10, 14},
        {"Currency.Premium += Currency.Keys", 10, 13},
        {"Currency.Premium = 2000000000", 0, Max},
        {"A.b += true", 0, {}},
        {"A.b == 2", 0, {}},
        {"A.b = 3000000000", 0, {}},
        {"No.such = 1", 0, {}},
        {"A.b", 0, {}},
    };
    for (const auto& row : cases) {
        const AInstruction parsed(row.statement, Variables, 1.5f);
        EXPECT_EQ(parsed.BadParse ? std::nullopt : std::optional(parsed.ResultFor(row.before)), row.after)
            << row.statement;
    }
    // The log is cleared as each test starts, so this message comes from the rows above.
    EXPECT_TRUE(LogCapture::Contains("INSTRUCTION PARSE ERROR!No.such = 1"));
}

TEST(StoryScript, FindsCommandsAndMusicInStatements) {
    // Semicolons separate statements, not line breaks: the break inside the second one disappears,
    // and the empty pieces are skipped.
    EXPECT_EQ(StoryScript::Statements("Checkpoint;\r\nA.b\n = 1;;\n"),
              (QStringList{"Checkpoint", "A.b = 1"}));
    EXPECT_EQ(CommandOf("Story.RestartCheckpoint = 1"), StoryCommand::Checkpoint);
    EXPECT_EQ(CommandOf("Actions.OpenWardrobe = true"), StoryCommand::OpenWardrobe);
    EXPECT_EQ(CommandOf("Actions.OpenWardrobe = false"), StoryCommand::Assignment);
    EXPECT_EQ(MusicOf("Music.Romance = true"), EMusicType::Romantic);
    // Silence and no value differ: a Music assignment that is false or names an unknown mood asks
    // for silence, while text that is no Music assignment leaves the music question unanswered.
    EXPECT_EQ(MusicOf("Music.Fear = false"), EMusicType::Silence);
    EXPECT_EQ(MusicOf("Music.Waltz = true"), EMusicType::Silence);
    EXPECT_EQ(MusicOf("Music.Fear"), std::nullopt);
    EXPECT_EQ(MusicOf("Mood.Fear = true"), std::nullopt);
}

TEST(LineText, ReadsEmotionsAndTheHerosName) {
    const auto emotion = [](float r, float g, float b) {
        // Half a step is added so that turning the colour back into whole steps gives the intended
        // number even when the float division rounds down.
        return EmotionOf({(r + 0.5f) / 255, (g + 0.5f) / 255, (b + 0.5f) / 255});
    };
    EXPECT_EQ(emotion(900, 19, -5), EChEmotion::Angry);
    EXPECT_EQ(emotion(250, 20, 5), EChEmotion::Standart);
    EXPECT_EQ(emotion(41, 6, 88), EChEmotion::Sad);
    // The chosen name itself contains "pname", so a replaced name must not be searched again. The
    // percent signs have to go together with the word.
    EXPECT_EQ(WithPlayerName("%pname%, Pname, pname!", "Snapname"), "Snapname, Snapname, Snapname!");
}

TEST(DialogChoice, JudgesEachEntryByItsStageDirections) {
    using enum EChoiceEntryType;
    // Prices use the factor 1.25, so 10 becomes 12.5 and then 12, more than the 10 held, while the
    // 4 taken from Hearts stays 4. A condition shows the nearest value that meets it: 5 for "> 4"
    // and 4 for "< 5". The unknown charm does not block its entry, but "whispering", with nothing
    // to compare, does.
    const struct {
        const char* directions;
        EChoiceEntryType type;
        bool allowed;
        int shown;
    } cases[] = {
        {"timer;", Normal, true, 0},
        {"t12;", Normal, true, 0},
        {"", Normal, true, 0},
        {"premium -= 10;", WithPrice, false, 12},
        {"premium -= Currency.Hearts", WithPrice, true, 4},
        {"keys -= 3", WithPrice, true, 3},
        {"hearts -= 5", WithPrice, false, 5},
        {"hearts += 50", WithPrice, true, 50},
        {"hearts > 4", WithCondition, false, 5},
        {"hearts < 5;", WithCondition, true, 4},
        {"hearts >= 3 && charm >= 2", WithCondition, true, 3},
        {"whispering", WithCondition, false, 0},
    };
    TestChapter chapter;
    for (const auto& row : cases)
        chapter.Line(QString("pname: ") + row.directions, {}, row.directions, "Well?");
    AJBranches branches;
    // The chapter's containers come first among its objects, so only the last ones are the
    // entries. The branches point into the chapter, so no line may be added after this.
    for (const AJObj& object : std::span(chapter.flow.Objects).last(std::size(cases)))
        branches.push_back(&object);
    const auto text = [&](const QString& key) { return chapter.strings.Find(key).value_or(""); };

    const DialogChoice choice("root", branches, "Ann", {}, {}, {text, Variables, 1.25f});

    EXPECT_EQ(choice.Type, EDialogChoiceType::WithTimer);
    EXPECT_EQ(choice.MenuText, "Well?");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].directions);
        const ChoiceEntry& entry = *choice.Entries.at(i);
        const auto* price = entry.As<ChoiceEntryWithPrice>();
        const auto* condition = entry.As<ChoiceEntryWithCondition>();
        EXPECT_EQ(entry.Text, QString("Ann: ") + cases[i].directions);
        EXPECT_EQ(entry.Type, cases[i].type);
        EXPECT_EQ(entry.IsAllowed(), cases[i].allowed);
        EXPECT_EQ(price ? price->PriceValue : condition ? condition->CompareDisplayValue : 0, cases[i].shown);
    }
}

} // namespace
} // namespace fablewick
