/*
 * Compiles small story sources in memory and checks the resulting graph, the ids of its texts, or
 * the wording of the faults. The tests go through Compile, which fixes the vocabulary, the chapter
 * number 1 and the file name a.story, so expected ids begin with c1 and faults with a.story. Edges
 * flattens a graph into lines that can be compared at once. Two of the tables put a fixed opening
 * before each source, which shifts the line numbers they expect.
 */
#include "tools/story/ChapterCompiler.h"

#include "tests/support/Testing.h"

namespace fablewick::pack {
namespace {

// Any problem turns the result into a failure that carries the collected messages, so a test sees
// either a chapter or the faults, not both.
Result<Chapter> Compile(const QString& source, const QStringList& languages = {"en"}) {
    // Story.MusicBox, Story.ENDING and Actions.OpenWardrobe are declared here, so they pass as
    // known variables, and the refusals they meet come from the command words they hold.
    const Vocabulary vocabulary{languages,
                                {"Main", "Ann"},
                                {"yard"},
                                {"Currency.Premium", "Story.Met", "Story.Oil", "Music.Fear", "Story.MusicBox",
                                 "Story.ENDING", "Actions.OpenWardrobe"}};
    Problems problems;
    Chapter chapter = CompileChapter(1, "a.story", source, vocabulary, problems);
    if (problems.Any())
        return problems.ToStatus().Failure();
    return chapter;
}

/// A line for each object: its id, its script, and where each pin leads.
QStringList Edges(const Chapter& chapter) {
    QStringList lines;
    for (const AJObj& object : chapter.flow.Objects) {
        const AJObjProps& p = object.Properties;
        QStringList words{p.Id, p.Expression, p.Target};
        // A pin without connections leaves no mark, and simplified() closes the gaps left by an
        // empty Expression or Target. Each connected output pin gets its own "out", so a condition
        // shows two: first where true leads, then where false does. Removing "c1." shortens the
        // ids, while the chapter's own id, c1, stays whole.
        for (const auto& [mark, pins] : {std::pair("in", &p.InputPins), std::pair("out", &p.OutputPins)}) {
            for (const AJPin& pin : *pins) {
                if (!pin.Connections.empty())
                    words << mark;
                for (const AJConnection& connection : pin.Connections)
                    words << connection.Target;
            }
        }
        lines << words.join(' ').simplified().remove("c1.");
    }
    return lines;
}

TEST(ChapterCompiler, BranchesMeetAgainPricesAreChargedAndScenesAreLeftThroughTheirContainers) {
    // The three answers leave the question in three ways. "Wait." falls through to the if that
    // follows. "Pay." goes by way of gate.do2, which takes the 5, and only then to scene b. "Run."
    // jumps back to gate.do1, the checkpoint's own statement.
    const auto chapter = Compile(R"(
scene a at yard
checkpoint gate
Ann: Well?
ask Main: Hm.
  * Wait.
  * [premium -= 5] Pay.
    goto b
  * Run.
    rewind gate
if Story.Met == true
  Ann: You again.
else
  restart
scene b at yard
if Story.Met == true
  end
)");
    ASSERT_TRUE(chapter) << chapter.Message();
    // Ids count per kind within the part that a scene or checkpoint opens. gate.line2 is the last
    // thing on its path, so it leads out to its container a, whose output goes on to b; b in turn
    // leads out to c1. The if in b has no else, so its false pin leaves through b as well.
    EXPECT_EQ(Edges(*chapter), (QStringList{
                                   "c1 in a",
                                   "a in gate.do1 out b",
                                   "gate.do1 Checkpoint; out gate.line1",
                                   "gate.line1 out gate.answer1 gate.answer2 gate.answer3",
                                   "gate.answer1 out gate.if1",
                                   "gate.answer2 out gate.do2",
                                   "gate.do2 Currency.Premium -= 5; out b",
                                   "gate.answer3 out gate.jump1",
                                   "gate.jump1 gate.do1",
                                   "gate.if1 Story.Met == true out gate.line2 out gate.do3",
                                   "gate.line2 out a",
                                   "gate.do3 Restart; out gate.jump2",
                                   "gate.jump2 c1",
                                   "b in b.if1 out c1",
                                   "b.if1 Story.Met == true out b.do1 out b",
                                   "b.do1 END; out b",
                               }));
    // The price is kept as the answer's directions text, written as the source has it.
    EXPECT_EQ(chapter->texts.at("c1.gate.answer2.directions").at("en"), "premium -= 5");
}

TEST(ChapterCompiler, IdsSurviveRewordingAndAdditionsElsewhere) {
    // Numbering starts again at a label, so the line added before "later" does not move
    // c1.later.line1, and neither do the remember and the emotion added after it.
    const auto before = Compile("scene a at yard\nAnn: One.\nlabel later\nAnn: Two.");
    const auto after =
        Compile("scene a at yard\nAnn: One.\nAnn: New.\nlabel later\nremember\nAnn (sad): Two, reworded.");
    EXPECT_EQ(before->texts.at("c1.later.line1").at("en"), "Two.");
    EXPECT_EQ(after->texts.at("c1.later.line1").at("en"), "Two, reworded.");
}

TEST(ChapterCompiler, NamesTheFileAndLineOfAFault) {
    const std::pair<QString, const char*> cases[] = {
        {"Bob: Hello.", "a.story:2: unknown speaker Bob"},
        {"Ann: Hello.\ngoto nowhere", "a.story:3: goto nowhere leads nowhere"},
        {"label x\ngoto y\nlabel y\ngoto x", "a.story:3: goto y leads nowhere"},
        {"Ann: Hello.\ngoto a", "a.story:3: a scene cannot go to itself"},
        {"Ann (smug): Hello.", "a.story:2: unknown emotion smug"},
        {"place moon", "a.story:2: unknown place moon"},
        {"do Story.Mett = true", "a.story:2: unknown variable Story.Mett"},
        {"rewind gate", "a.story:2: no checkpoint gate"},
        {"label a\nAnn: Hello.", "a.story:2: the name a is taken"},
        {"Ann: Hello.\nlabel last", "a.story:3: a scene cannot end on a label"},
        {"Ann: Hello.\n  Ann: Again.", "a.story:2: nothing may be indented"},
        {"else\n  Ann: Hello.", "a.story:2: cannot read \"else\""},
        {"remember\nask Main: Hm.\n  * A\n  * B", "a.story:3: a question must come straight after"},
        {"Ann: Hi.\nask Main: Hm.\n  * A\n  * [gold -= 1] B", "a.story:5: unknown variable Currency.Gold"},
        {"Ann: Hi.\nask Main timed: Hm.\n  * [premium -= 1] A\n  * B",
         "a.story:4: the first answer of a timed"},
        {"wardrobe\n  * (1) A\n  * (2) B", "a.story:2: a wardrobe has three outfits"},
    };
    for (const auto& [source, fault] : cases) {
        const auto chapter = Compile("scene a at yard\n" + source);
        ASSERT_FALSE(chapter) << source;
        EXPECT_THAT(chapter.Message(), HasText(fault));
    }
    // These two need another list of languages and a source without the scene line, so they stand
    // outside the table.
    EXPECT_EQ(Compile("scene a at yard\nAnn: Hello.", {"en", "ru"}).Message(),
              "a.story:2: the ru translation is missing");
    EXPECT_EQ(Compile("").Message(), "a.story: the chapter has no scene");
}

/// A statement packs only as the reader's own parsers read it; each that they would read otherwise is
/// refused in one line that says what the reader does with it.
TEST(ChapterCompiler, ReadsStatementsAsTheReaderDoes) {
    const std::pair<QString, const char*> cases[] = {
        {"do Story.Oil -= 1; Story.Met = true; Story.Oil /= 2; Story.Oil = Story.Met", ""},
        {"do Music.Fear = true", ""},
        {"if Story.Met == true && Story.Oil >= 2\n  end", ""},
        {"if Story.Met != Story.Oil || Story.Oil < 1\n  end", ""},
        {"do Story.Oil - 1", "a.story:3: the reader cannot read \"Story.Oil - 1\" and skips it: a statement "
                             "sets a variable with =, "
                             "+=, -= or /=; did you mean \"Story.Oil -= 1\"?"},
        {"do Story.Oil == 1", "a.story:3: \"Story.Oil == 1\" compares, and the reader skips it: a statement "
                              "sets a variable with =, "
                              "+=, -= or /=; did you mean \"Story.Oil = 1\"?"},
        {"do Story.Met += true",
         "a.story:3: true and false are set with =, so the reader skips \"Story.Met += true\""},
        {"do Story.Oil = 1 + 2", "a.story:3: the reader cannot read \"Story.Oil = 1 + 2\" and skips it: on "
                                 "the right of = stands a whole "
                                 "number, true, false or a variable"},
        {"do Story.Oil = 1 = 2",
         "a.story:3: the reader reads \"Story.Oil = 1 = 2\" as \"Story.Oil = 1\" and ignores the rest"},
        {"do Story.Oil += 1; Story.ENDING = 1", "a.story:3: the reader takes \"Story.ENDING = 1\" for a "
                                                "command, since it holds END: it ends the book "
                                                "here; keep END out of variables' names"},
        {"do Actions.OpenWardrobe = true",
         "a.story:3: the reader takes \"Actions.OpenWardrobe = true\" for a command, since it holds "
         "Actions.OpenWardrobe: it opens the wardrobe here; write it \"wardrobe\""},
        {"do Story.MusicBox = true", "a.story:3: the reader takes \"Story.MusicBox = true\" for a music "
                                     "command too, since it holds Music: it "
                                     "stops the music here; keep Music out of variables' names"},
        {"do Story.MusicBox += 1", "a.story:3: \"Story.MusicBox += 1\" holds Music, which makes a statement "
                                   "that sets true or false a music "
                                   "command; keep Music out of variables' names"},
        {"if Story.Met = true\n  end", "a.story:3: \"Story.Met = true\" compares nothing, so the reader "
                                       "leaves it out and the condition always "
                                       "holds; did you mean \"Story.Met == true\"?"},
        {"if Story.Met == true && Story.Oil > 1 || Story.Oil < 0\n  end",
         "a.story:3: && and || in one condition make all of it an OR, which holds when any one comparison "
         "holds; "
         "put one if inside another for comparisons that must hold together"},
        {"if Story.Met || Story.Oil > 1\n  end", "a.story:3: the reader cannot read \"Story.Met\" as a "
                                                 "comparison (==, !=, <, <=, > or >=) and leaves it "
                                                 "out, so it never counts"},
        {"if Story.Oil > 1 &&\n  end", "a.story:3: an && or || has no comparison on one side"},
        {"if Story.Oil >= 1 >= 2\n  end",
         "a.story:3: the reader reads \"Story.Oil >= 1 >= 2\" as \"Story.Oil >= 1\" and ignores the rest"},
        // A name that is not known is the one fault, whatever else the statement holds.
        {"do Story.Oli - 1", "a.story:3: unknown variable Story.Oli"},
    };
    for (const auto& [source, fault] : cases) {
        const auto chapter = Compile("scene a at yard\nAnn: Hi.\n" + source);
        // The whole message is compared, so a second fault for the same statement would fail the
        // case.
        EXPECT_EQ(chapter ? QString() : chapter.Message(), QString(fault)) << source.toStdString();
    }
}

/// A line that cannot be read says what it should be, and what follows is not blamed for it.
TEST(ChapterCompiler, OneMistakeGivesOneLine) {
    // The sources stand alone here, so their lines count from 1. In the first, the line of scene
    // tide is unreadable, yet the goto tide further down must not be reported as well. In the
    // second, three lines stand before any scene and only the first is named.
    const std::pair<QString, const char*> cases[] = {
        {"scene tide yard\nAnn: Hi.\nask Main: Well?\n  * A\n  * B\nscene b at yard\nAnn: Back.\ngoto tide",
         "a.story:1: cannot read \"scene tide yard\", which is written \"scene NAME at PLACE [as "
         "CHARACTER]\""},
        {"Ann: Hi.\nAnn: Again.\nend", "a.story:1: a chapter begins with a scene"},
        {"scene a at yard\nmusic\nAnn: Hi.",
         "a.story:2: cannot read \"music\", which is written \"music MOOD\""},
        {"scene a at yard\ngoto the gate",
         "a.story:2: cannot read \"goto the gate\", which is written \"goto NAME\""},
    };
    for (const auto& [source, fault] : cases)
        EXPECT_EQ(Compile(source).Message(), QString(fault)) << source.toStdString();
}

} // namespace
} // namespace fablewick::pack
