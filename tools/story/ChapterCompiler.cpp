/*
 * Compiles a chapter's outline into a flow graph with its texts, prices, outfits and places. Block
 * matches each statement against a table of forms and calls the method for it, and branching
 * statements come back to Block for their children. Control runs through the graph's open ends: a
 * branch starts from saved ends, and gathers the ends it leaves for what comes after. statement_
 * is the statement in hand and gives complaints their line, so it has to be right before anything
 * is reported. A complaint does not stop the compiling, so one run can report many faults.
 */
#include "tools/story/ChapterCompiler.h"

#include "tools/story/GraphBuilder.h"
#include "tools/story/ScriptCheck.h"

#include <QRegularExpression>

namespace fablewick::pack {
namespace {

/// The colours by which the reader tells a line's emotion.
const std::map<QString, AJColor> Emotions = {
    {"", {1, 1, 1, 1}},
    {"angry", {1, 0, 0, 1}},
    {"happy", {0, 0.43f, 0.08f, 1}},
    {"sad", {0.16f, 0.025f, 0.345f, 1}},
    {"surprised", {1, 0.525f, 0, 1}},
};

using Match = QRegularExpressionMatch;

// Good for one Run, which moves the chapter out. It refers to the vocabulary, the problems and the
// statements without owning them, so they have to outlive it.
class Compiler {
public:
    Compiler(int number, QString file, const Vocabulary& vocabulary, Problems& problems)
        : file_(std::move(file)), vocabulary_(vocabulary), problems_(problems), graph_(number) {
        for (const QString& name : vocabulary.variables)
            variables_.emplace(name, 0);
    }

    Chapter Run(const std::vector<Statement>& statements) {
        Block(statements);
        CheckSceneEnd();
        // toldOfScene_ means that Block has already complained, of a statement before the first
        // scene.
        if (!graph_.IsInScene() && !toldOfScene_)
            problems_.Add(file_, "the chapter has no scene");
        // A goto may lead to a name further down, so the targets are looked up once the whole
        // chapter has been read. Setting statement_ back gives the complaint the line of the goto.
        for (const auto& [statement, name] : gotos_) {
            statement_ = statement;
            if (graph_.Resolve(name).isEmpty())
                Complain("goto " + name + " leads nowhere");
        }
        chapter_.entryPoint = graph_.ChapterId();
        chapter_.flow = graph_.Finish();
        return std::move(chapter_);
    }

private:
    // A statement's written shape, which has to match the whole text, the method that takes the
    // captures, and whether indented children must or must not follow.
    struct Form {
        QRegularExpression pattern;
        void (Compiler::*compile)(const Match&);
        bool hasChildren = false;

        Form(const char* text, void (Compiler::*compile)(const Match&), bool hasChildren = false)
            : pattern(QRegularExpression::anchoredPattern(QString(text))), compile(compile),
              hasChildren(hasChildren) {}
    };

    void Block(const std::vector<Statement>& statements) {
        // The first form that matches wins. "Mia (sad) [t3]: Goodbye" reaches Line with the
        // captures Mia, sad, t3 and Goodbye; its capital letter keeps it apart from the keywords.
        static const Form Forms[] = {
            {R"(scene (\w+) at (\w+)(?: as (\w+))?)", &Compiler::Scene},
            {R"(([A-Z]\w*)(?: \((\w+)\))?(?: \[(t\d+)\])?: (.+))", &Compiler::Line},
            {R"(ask (\w+)( timed)?: (.+))", &Compiler::Ask, true},
            {"wardrobe", &Compiler::Wardrobe, true},
            {"if (.+)", &Compiler::If, true},
            {"do (.+)", &Compiler::Do},
            {R"(music (\w+))", &Compiler::Music},
            {R"(place (\w+))", &Compiler::Place},
            {R"(label (\w+))", &Compiler::Label},
            {R"(goto (\w+))", &Compiler::GoTo},
            {R"(checkpoint (\w+))", &Compiler::Checkpoint},
            {R"(rewind (\w+))", &Compiler::Rewind},
            {"remember", &Compiler::Remember},
            {"restart", &Compiler::Restart},
            {"end", &Compiler::End},
        };
        for (std::size_t i = 0; i < statements.size(); ++i) {
            const Statement& statement = statements[i];
            statement_ = &statement;
            // An else is taken along with the if before it, and the ++i keeps it from being read
            // as a statement. One that stands elsewhere matches no form and is reported as
            // unreadable.
            const bool hasElse = statement.text.startsWith("if ") && i + 1 < statements.size() &&
                                 statements[i + 1].text == "else";
            else_ = hasElse ? &statements[++i] : nullptr;
            const auto form = std::ranges::find_if(
                Forms, [&](const Form& f) { return f.pattern.match(statement.text).hasMatch(); });
            if (form == std::end(Forms))
                Unreadable(statement.text);
            else if (!graph_.IsInScene() && form->compile != &Compiler::Scene) {
                // Said once: further readable statements up to the first scene are passed over in
                // silence.
                if (!std::exchange(toldOfScene_, true))
                    Complain("a chapter begins with a scene");
            } else if (form->hasChildren == statement.children.empty())
                Complain(form->hasChildren ? "nothing is indented under this"
                                           : "nothing may be indented under this");
            else
                (this->*form->compile)(form->pattern.match(statement.text));
        }
    }

    void Unreadable(const QString& text) {
        static const std::map<QString, const char*> Shapes = {
            {"scene", "scene NAME at PLACE [as CHARACTER]"},
            {"ask", "ask SPEAKER [timed]: QUESTION"},
            {"music", "music MOOD"},
            {"place", "place PLACE"},
            {"label", "label NAME"},
            {"goto", "goto NAME"},
            {"checkpoint", "checkpoint NAME"},
            {"rewind", "rewind NAME"},
        };
        const QString keyword = text.section(' ', 0, 0);
        const auto shape = Shapes.find(keyword);
        Complain(
            "cannot read \"" + text + '"' +
            (shape == Shapes.end() ? QString() : QString(", which is written \"%1\"").arg(shape->second)));
        // What follows belongs to the scene all the same, so that none of it is blamed for this line.
        if (keyword == "scene") {
            CheckSceneEnd();
            const QString name = text.section(' ', 1, 1);
            static const QRegularExpression word(R"(^\w+$)");
            const bool free = word.match(name).hasMatch() && !graph_.HasName(name);
            graph_.BeginScene(free ? name : "unread" + QString::number(statement_->line));
        }
    }

    void Scene(const Match& match) {
        // A waiting label belongs to the scene that ends here, so it is checked before the next
        // one begins.
        CheckSceneEnd();
        std::vector<QString> attachments{UsePlace(match.captured(2))};
        if (match.hasCaptured(3))
            attachments.push_back(UseCharacter(match.captured(3)));
        graph_.BeginScene(NewName(match.captured(1))).Attachments = attachments;
    }

    void Line(const Match& match) {
        AJObjProps& line = Speak("line", match.captured(1), match.captured(4));
        // Without an emotion the capture is empty, which the table holds as white.
        if (Emotions.contains(match.captured(2)))
            line.Color = Emotions.at(match.captured(2));
        else
            Complain("unknown emotion " + match.captured(2));
        line.StageDirections = Untranslated(line.Id + ".directions", match.captured(3));
    }

    void Ask(const Match& match) {
        if (!graph_.StandsOnLine())
            Complain("a question must come straight after a spoken line");
        if (statement_->children.size() < 2 || statement_->children.size() > 4)
            Complain("a question has two to four answers");
        // The question is translated here, while statement_ is still the ask that carries its
        // translations; Answers moves it on to the answers.
        Answers(match.captured(1), Translated(match.captured(3)), match.hasCaptured(2));
    }

    void Wardrobe(const Match&) {
        if (statement_->children.size() != 3)
            Complain("a wardrobe has three outfits");
        if (chapter_.wardrobe.isEmpty())
            chapter_.wardrobe = Here();
        Instruct("Actions.OpenWardrobe = true");
        Answers("Main", std::nullopt, false);
    }

    /// Without a question the answers are the outfits of a wardrobe.
    void Answers(const QString& speaker, const std::optional<Translations>& question, bool timed) {
        // "* (2) [coins -= 30] Red coat" gives outfit 2, terms "coins -= 30" and the text. The
        // number is required of an outfit and refused for an answer to a question.
        static const QRegularExpression pattern(R"(^\* (?:\((\d|current)\) )?(?:\[(.+?)\] )?(.+)$)");
        // Each answer starts from the ends that were open before the first. Those left by each are
        // gathered in joined, so that what follows the question continues from them all.
        const auto root = graph_.openEnds;
        std::vector<GraphBuilder::End> joined;
        for (const Statement& answer : statement_->children) {
            statement_ = &answer;
            const Match match = pattern.match(answer.text);
            const QString outfit = match.captured(1), terms = match.captured(2);
            if (!match.hasMatch() || outfit.isEmpty() != question.has_value()) {
                Complain(question ? "an answer reads \"* text\"" : "an outfit reads \"* (number) text\"");
                continue;
            }
            if (timed && !terms.isEmpty())
                Complain("the first answer of a timed question has no price or condition");

            graph_.openEnds = root;
            AJObjProps& entry = Speak("answer", speaker, match.captured(3));
            // The first answer that reads takes the timer and clears the flag, so later answers
            // keep their own terms.
            entry.StageDirections =
                Untranslated(entry.Id + ".directions", std::exchange(timed, false) ? "timer;" : terms);
            entry.MenuText = entry.Id + ".menu";
            if (question) {
                chapter_.texts[entry.MenuText] = *question;
                chapter_.answers.push_back({Here(), terms.section(' ', 0, 0), chapter_.texts[entry.Text]});
            } else
                Untranslated(entry.MenuText, outfit == "current" ? "Current" : "Outfit/" + outfit);

            if (!terms.isEmpty()) {
                // Comes before the answer's children, so the price is charged ahead of what they
                // do.
                Settle(terms);
                ChargeOnce(answer, terms);
            }
            if (!question && outfit != "current")
                Instruct("Clothes.Main = " + outfit);
            Block(answer.children);
            joined.insert(joined.end(), graph_.openEnds.begin(), graph_.openEnds.end());
        }
        graph_.openEnds = joined;
    }

    /// The reader only shows a price; the story has to charge it.
    void Settle(const QString& terms) {
        // "coins -= 30" sets the third capture and becomes an instruction. "coins >= 30" does not:
        // it is a condition, whose variable is checked and which charges nothing.
        static const QRegularExpression pattern(R"(^([a-z]+) (([-+]=)|[=!<>]=|[<>]) \d+$)");
        const Match match = pattern.match(terms);
        if (match.hasMatch())
            chapter_.prices.try_emplace(match.captured(1), Here());
        if (!match.hasMatch())
            Complain("cannot read [" + terms + ']');
        else if (match.hasCaptured(3))
            Instruct(Checked(CurrencyVariable(terms)));
        else
            Checked(CurrencyVariable(terms));
    }

    /// The price is charged as the answer is taken: a statement below it that takes the same currency
    /// again would charge the player twice.
    void ChargeOnce(const Statement& answer, const QString& terms) {
        static const QRegularExpression charge(R"(^([a-z]+) -= \d+$)");
        const Match price = charge.match(terms);
        if (!price.hasMatch())
            return;
        const QString variable = CurrencyVariable(price.captured(1));
        // Finds the variable at the start of a script or after a semicolon. The search covers the
        // do statements directly under the answer, and the problem names their line instead of the
        // answer's.
        const QRegularExpression again("(^|;) *" + QRegularExpression::escape(variable) + " *-=");
        for (const Statement& statement : answer.children) {
            if (statement.text.startsWith("do ") && again.match(statement.text.mid(3)).hasMatch())
                problems_.Add(file_ + ':' + QString::number(statement.line),
                              '[' + terms + "] charges the price as the answer is taken, so this takes " +
                                  variable + " a second time");
        }
    }

    void If(const Match& match) {
        // Copied first, because Block sets else_ anew for each nested statement.
        const Statement* otherwise = else_;
        graph_.Add(AJType::Condition, "if").Expression = Read(match.captured(1), &MisreadCondition);
        const std::size_t condition = graph_.openEnds[0].object;
        Block(statement_->children);
        // The ends of the true branch are put aside, and the condition's end 1 is opened for the
        // other. With no else it simply stays open, so an untrue condition goes on to what follows
        // the if.
        const auto held = std::exchange(graph_.openEnds, {{condition, 1}});
        if (otherwise)
            Block(otherwise->children);
        graph_.openEnds.insert(graph_.openEnds.end(), held.begin(), held.end());
    }

    void Do(const Match& match) { Instruct(Read(match.captured(1), &MisreadInstruction)); }
    void Music(const Match& match) { Instruct(Checked("Music." + match.captured(1) + " = true")); }
    void Remember(const Match&) { Instruct("Story.Remember += 1"); }
    void End(const Match&) { Instruct("END"); }
    void Label(const Match& match) { graph_.AddLabel(NewName(match.captured(1))); }

    void Place(const Match& match) {
        UsePlace(match.captured(1));
        // Places count from 1 in the vocabulary's order, so the third is 3; an unknown one,
        // complained of above, gives 0.
        Instruct("Location.loc = " + QString::number(vocabulary_.places.indexOf(match.captured(1)) + 1));
    }

    void GoTo(const Match& match) {
        // The reader takes a connection to the scene's own container for leaving it.
        if (graph_.IsCurrentScene(match.captured(1)))
            Complain("a scene cannot go to itself; give it a label");
        gotos_.emplace_back(statement_, match.captured(1));
        graph_.GoTo(match.captured(1));
    }

    void Checkpoint(const Match& match) {
        Label(match);
        // Filled in the order of writing, so Rewind accepts a checkpoint only from further up.
        checkpoints_.insert(match.captured(1));
        Instruct("Checkpoint");
    }

    void Rewind(const Match& match) {
        if (!checkpoints_.contains(match.captured(1)))
            Complain("no checkpoint " + match.captured(1) + " comes before this");
        // Unlike the target of a goto, a checkpoint has been met by now and can be resolved at
        // once.
        Jump(graph_.Resolve(match.captured(1)));
    }

    void Restart(const Match&) {
        Instruct("Restart");
        Jump(graph_.ChapterId());
    }

    void Jump(const QString& target) {
        graph_.Add(AJType::Jump, "jump").Target = target;
        // A jump has nothing after it, so the next statement is not joined to it.
        graph_.openEnds.clear();
    }

    void Instruct(const QString& script) {
        // "Clothes.Main = 2" notes outfit 2 for Main with the first place that puts it on.
        // Instructions reach the graph through here, from authors and from wardrobes alike, so
        // both are noted.
        static const QRegularExpression dressing(R"(\bClothes\.(\w+) *= *(\d+))");
        for (const Match& match : dressing.globalMatch(script))
            chapter_.outfits[match.captured(1)].try_emplace(match.captured(2).toInt(), Here());
        graph_.Add(AJType::Instruction, "do").Expression = script + ';';
    }

    AJObjProps& Speak(const char* kind, const QString& speaker, const QString& text) {
        AJObjProps& line = graph_.Add(AJType::DialogueFragment, kind);
        line.Speaker = UseCharacter(speaker);
        // The text's key is the object's own id; the words themselves are stored under it for each
        // language.
        line.Text = line.Id;
        chapter_.texts[line.Text] = Translated(text);
        return line;
    }

    Translations Translated(const QString& original) {
        Translations text = statement_->translations;
        // A language that the vocabulary lacks is noted with its first place, not complained of
        // here.
        for (const auto& [language, translation] : text) {
            if (!vocabulary_.languages.contains(language))
                chapter_.foreign.try_emplace(language, Here());
        }
        // The author's own text is in the first language, so a translation for that one would be
        // replaced.
        text[vocabulary_.languages.value(0)] = original;
        for (const QString& language : vocabulary_.languages) {
            if (!text.contains(language))
                Complain("the " + language + " translation is missing");
        }
        return text;
    }

    /// Stores a text that is the same in every language and returns its key; no key for no text.
    QString Untranslated(const QString& key, const QString& text) {
        if (text.isEmpty())
            return {};
        for (const QString& language : vocabulary_.languages)
            chapter_.texts[key][language] = text;
        return key;
    }

    QString Checked(const QString& script) {
        // A name may hold dots, so Story.Remember is looked up as a whole.
        static const QRegularExpression name(R"([A-Za-z][\w.]*)");
        for (const Match& match : name.globalMatch(script)) {
            const QString word = match.captured();
            if (word != "true" && word != "false" && !vocabulary_.variables.contains(word))
                Complain("unknown variable " + word);
        }
        return script;
    }

    /// An author's script, checked as the reader will read it once its names are known.
    QString Read(const QString& script, QStringList (*misread)(const QString&, const StoryVariables&)) {
        // The parser runs when Checked has added no problem, since an unknown name could make it
        // complain of the same fault again.
        const qsizetype faults = problems_.Count();
        Checked(script);
        if (problems_.Count() == faults) {
            for (const QString& fault : misread(script, variables_))
                Complain(fault);
        }
        return script;
    }

    QString UseCharacter(const QString& name) {
        if (!vocabulary_.characters.contains(name))
            Complain("unknown speaker " + name);
        // Entered even when unknown, so that compiling can go on with an id.
        chapter_.characters.insert(name);
        return CharacterId(name);
    }

    QString UsePlace(const QString& name) {
        if (!vocabulary_.places.contains(name))
            Complain("unknown place " + name);
        chapter_.places.insert(name);
        return PlaceId(name);
    }

    QString NewName(const QString& name) {
        if (graph_.HasName(name))
            Complain("the name " + name + " is taken");
        return name;
    }

    void CheckSceneEnd() {
        if (graph_.HasWaitingLabel())
            Complain("a scene cannot end on a label");
    }

    QString Here() const { return file_ + ':' + QString::number(statement_->line); }
    void Complain(const QString& what) { problems_.Add(Here(), what); }

    QString file_;
    const Vocabulary& vocabulary_;
    StoryVariables variables_; ///< As the reader's parsers take them.
    Problems& problems_;
    GraphBuilder graph_;
    Chapter chapter_;
    const Statement* statement_ = nullptr;
    const Statement* else_ = nullptr;
    std::vector<std::pair<const Statement*, QString>> gotos_;
    std::set<QString> checkpoints_;
    bool toldOfScene_ = false; ///< That the chapter begins without one.
};

} // namespace

Chapter CompileChapter(int number, const QString& file, const QString& source, const Vocabulary& vocabulary,
                       Problems& problems) {
    const auto outline = ReadOutline(file, source, problems);
    // An outline that could not be read gives an empty chapter.
    return outline ? Compiler(number, file, vocabulary, problems).Run(*outline) : Chapter();
}

} // namespace fablewick::pack
