/*
 * Runs scripts through the reader's own parsers and words a fault for the author wherever the
 * outcome differs from what the text seems to say. Conditions are split into clauses and
 * instructions into statements, and each piece goes through a chain of tests that reports the
 * first one it fails. Statements are tried as commands before they are tried as assignments.
 * Nothing is kept between calls, and an empty list means that no fault was found.
 */
#include "tools/story/ScriptCheck.h"

#include "story/graph/StoryScript.h"
#include "story/model/StoryCommands.h"

#include <QRegularExpression>

namespace fablewick::pack {
namespace {

const char* const Settings = "a statement sets a variable with =, +=, -= or /=";

// simplified() also turns line breaks into single spaces, so a fault stays on one line however the
// script was laid out.
QString Quoted(const QString& text) {
    return '"' + text.simplified() + '"';
}

struct Meaning {
    const char* effect;    ///< What the reader does, as the end of a sentence.
    const char* statement; ///< Of a chapter, that asks for it.
};
// Looked up with at(), which throws for a missing key, so a new command needs an entry here.
// Assignment has none because MisreadInstruction sends it elsewhere. An empty statement means that
// a chapter has no way to ask for the effect, and the advice becomes to leave it out.
const std::map<StoryCommand, Meaning> CommandMeanings = {
    {StoryCommand::Checkpoint, {"saves a checkpoint", "checkpoint NAME"}},
    {StoryCommand::Restart, {"starts the chapter over at the next jump", "restart"}},
    {StoryCommand::EndOfBook, {"ends the book", "end"}},
    {StoryCommand::Ignored, {"does nothing", ""}},
    {StoryCommand::OpenWardrobe, {"opens the wardrobe", "wardrobe"}},
};

/// The command as the reader finds it in the statement, said for the author.
QString MisreadCommand(const QString& statement, const FoundCommand& found) {
    // Dots belong to a name, so a command word that is only a part of "Story.Something" does not
    // equal the whole match and does not count as standing alone. That decides between advice to
    // rename the variable and advice to write the chapter's own statement.
    static const QRegularExpression name(R"([\w.]+)");
    const QString word = found.word.toString();
    const Meaning& meaning = CommandMeanings.at(found.command);
    // The word may stand alone, as the reader's own variable, or inside a name of the author's.
    bool alone = false;
    for (const QRegularExpressionMatch& match : name.globalMatch(statement))
        alone = alone || match.captured() == word;
    const QString advice = !alone                       ? "keep " + word + " out of variables' names"
                           : *meaning.statement != '\0' ? QString("write it \"%1\"").arg(meaning.statement)
                                                        : "leave it out";
    return "the reader takes " + Quoted(statement) + " for a command, since it holds " + word + ": it " +
           meaning.effect + " here; " + advice;
}

/// The piece of a script that the reader takes: a side, the operator, the other side.
QString Taken(const StoryScript::Operation& cut, std::span<const char* const> operators) {
    // The index counts within the operators that made the cut, so a comparison's cut needs
    // ComparisonOperators and an assignment's needs AssignmentOperators.
    return Quoted(cut.left.trimmed() + ' ' + operators[std::size_t(cut.index)] + ' ' + cut.right.trimmed());
}

QString Ignored(const QString& text, const StoryScript::Operation& cut,
                std::span<const char* const> operators) {
    return "the reader reads " + Quoted(text) + " as " + Taken(cut, operators) + " and ignores the rest";
}

/// "Story.Oil - 1" was most likely "Story.Oil -= 1".
QString MeantAssignment(const QString& statement) {
    // Takes only operators that Settings lists with an = after them, so a product gets no
    // suggestion. Neither does "A - B - C", as the right side may hold no spaces.
    static const QRegularExpression arithmetic(R"(^\s*([\w.]+)\s*([-+/])\s*(\S+)\s*$)");
    const auto match = arithmetic.match(statement);
    if (!match.hasMatch())
        return {};
    return "; did you mean " +
           Quoted(match.captured(1) + ' ' + match.captured(2) + "= " + match.captured(3)) + '?';
}

// Gives the first fault found, or an empty text. The order matters: the music test comes first
// because its word changes what a statement does even when the assignment itself parses, and the
// later tests read the cut, which must exist by then.
QString MisreadAssignment(const QString& statement, const StoryVariables& variables) {
    const AInstruction parsed(statement, variables, 1);
    const auto cut = StoryScript::CutAssignment(statement);
    // A statement that parses and sets a variable under "Music." is meant as music, so the word is
    // no fault there.
    if (statement.contains(MusicWord) && (parsed.BadParse || !parsed.Variable.startsWith(u"Music."))) {
        const QString word = MusicWord.toString(), keep = "; keep " + word + " out of variables' names";
        const auto music = MusicOf(statement);
        if (!music)
            return Quoted(statement) + " holds " + word +
                   ", which makes a statement that sets true or false a music command" + keep;
        return "the reader takes " + Quoted(statement) + " for a music command too, since it holds " + word +
               (*music == EMusicType::Silence ? ": it stops the music here" : ": it changes the music here") +
               keep;
    }
    if (!cut)
        return "the reader cannot read " + Quoted(statement) + " and skips it: " + Settings +
               MeantAssignment(statement);
    // The cut found an operator but the parser refused the statement, so the tests below look for
    // the likeliest reason, from the most specific to the general.
    if (parsed.BadParse) {
        if (const auto comparison = StoryScript::CutComparison(statement)) {
            // Only == has an obvious counterpart: "Story.Oil == 1" brings up "Story.Oil = 1",
            // while a comparison with < gets no suggestion.
            const QString meant =
                comparison->index == int(EChoiceEntryCompareType::Equal)
                    ? "; did you mean " + Quoted(comparison->left + " = " + comparison->right) + '?'
                    : QString();
            return Quoted(statement) + " compares, and the reader skips it: " + Settings + meant;
        }
        const QString right = cut->right.trimmed();
        // Catches statements such as "Story.Lit += true", where the value is fine and the operator
        // is not.
        if ((right == u"true" || right == u"false") && cut->index != int(DInstuctionAction::Equal))
            return "true and false are set with =, so the reader skips " + Quoted(statement);
        return "the reader cannot read " + Quoted(statement) +
               " and skips it: on the right of = stands a whole number, true, false or a variable";
    }
    // Two pieces are the sides of one operator; anything beyond them is dropped by the reader
    // although the statement parses, so this test is needed even after a good parse.
    if (cut->pieces > 2)
        return Ignored(statement, *cut, StoryScript::AssignmentOperators);
    return {};
}

} // namespace

QStringList MisreadCondition(const QString& script, const StoryVariables& variables) {
    QStringList faults;
    const bool disjunction = StoryScript::IsDisjunction(script);
    // Reported once for the whole script, and the clauses are still checked, so one condition can
    // give several faults.
    if (disjunction && script.contains(u"&&"))
        faults << "&& and || in one condition make all of it an OR, which holds when any one comparison "
                  "holds; put one if inside another for comparisons that must hold together";
    // The number of clauses also picks the wording below: a bad comparison that stands alone
    // leaves a condition that always holds, while in "A == 1 && B" the first comparison still
    // decides.
    const QStringList clauses = StoryScript::Clauses(script);
    // What leaving a comparison out does to the condition.
    const QString without = disjunction           ? "it never counts"
                            : clauses.size() == 1 ? "the condition always holds"
                                                  : "the condition rests on the others alone";
    for (const QString& clause : clauses) {
        const QString text = clause.trimmed();
        if (text.isEmpty()) {
            faults << "an && or || has no comparison on one side";
            continue;
        }
        // Both branches without a cut come before those that use it. A single = without a cut is
        // taken for a mistyped ==, so "A = 1" brings up "A == 1".
        const auto cut = StoryScript::CutComparison(clause);
        if (!cut && text.count('=') == 1)
            faults << Quoted(text) + " compares nothing, so the reader leaves it out and " + without +
                          "; did you mean " + Quoted(QString(text).replace("=", " == ")) + '?';
        else if (!cut)
            faults << "the reader cannot read " + Quoted(text) +
                          " as a comparison (==, !=, <, <=, > or >=) and leaves it out, so " + without;
        else if (ACondition(clause, variables).BadParse)
            faults << "the reader cannot read " + Quoted(text) + " and leaves it out, so " + without +
                          ": a comparison has a variable on its left and a whole number, true, false or a "
                          "variable on its right";
        else if (cut->pieces > 2)
            faults << Ignored(text, *cut, StoryScript::ComparisonOperators);
    }
    return faults;
}

QStringList MisreadInstruction(const QString& script, const StoryVariables& variables) {
    QStringList faults;
    for (const QString& statement : StoryScript::Statements(script)) {
        // A command is recognised by a word inside the statement, even in what looks like an
        // assignment, so this test has to come first. Each statement adds one fault at most.
        if (const FoundCommand found = FindCommand(statement); found.command != StoryCommand::Assignment)
            faults << MisreadCommand(statement, found);
        else if (QString fault = MisreadAssignment(statement, variables); !fault.isEmpty())
            faults << fault;
    }
    return faults;
}

} // namespace fablewick::pack
