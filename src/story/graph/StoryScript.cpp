/*
 * Turns the text of conditions and instructions into clauses and statements, and works them out
 * against the story variables. Evaluate handles a whole condition: Clauses splits it, ACondition
 * parses each piece and CheckStoryCondition compares. Statements only splits a script into texts
 * that AInstruction can parse, and ResultFor then gives a variable's new value without storing it.
 * Both parsers take their operator and operands from Cut and set BadParse on a text they cannot
 * read, so it has to be tested before the other fields are used.
 */
#include "story/graph/StoryScript.h"

#include "core/log/OwnDebug.h"
#include "platform/base/Numbers.h"

namespace fablewick {
namespace {

QString TrimSpaces(QStringView text) {
    return StoryScript::Trim(text, u" ");
}

// The trimming comes first, so "a = 1 ;" keeps a space at its end; the parsers trim each operand
// again.
QString WithoutSemicolons(const QString& text) {
    return TrimSpaces(text).remove(u';');
}

// Case counts here: "True" is no boolean and goes on to be looked up as a variable's name.
std::optional<int> ParseBoolean(const QString& text) {
    if (text == u"true")
        return 1;
    return text == u"false" ? std::optional(0) : std::nullopt;
}

bool Parse(ACondition& clause, const QString& text, const StoryVariables& variables) {
    const auto operation = StoryScript::CutComparison(text);
    if (!operation)
        return false;
    // The index is the operator's place in ComparisonOperators, so that table and the enum must
    // keep the same order. AssignmentOperators and DInstuctionAction are tied in the same way.
    clause.CompareType = EChoiceEntryCompareType(operation->index);
    clause.Variable = TrimSpaces(operation->left);

    const QString right = TrimSpaces(operation->right);
    auto value = ParseBoolean(right);
    if (!value)
        value = StoryScript::ParseInteger(right);
    // A right side that is no literal is taken for a variable, whose value is copied now; later
    // changes to it do not reach the clause.
    if (!value)
        value = FindVariable(variables, right);
    else if (!variables.contains(clause.Variable))
        return false;
    clause.Value = value.value_or(0);
    return value.has_value();
}

bool Parse(AInstruction& statement, const QString& text, const StoryVariables& variables, float multiplier) {
    const auto operation = StoryScript::CutAssignment(text);
    if (!operation) {
        OwnDebug::Log("bad sign index" + text);
        return false;
    }
    statement.ActionType = DInstuctionAction(operation->index);
    statement.Variable = TrimSpaces(operation->left);
    if (!variables.contains(statement.Variable)) {
        OwnDebug::Log("bad parse var name");
        return false;
    }

    const QString right = TrimSpaces(operation->right);
    if (const auto number = StoryScript::ParseInteger(right)) {
        // Only a literal number is scaled, whatever the action: with a multiplier of 2, both "+=
        // 15" and "-= 15" on such a variable work with 30.
        const bool diamonds = statement.Variable.contains(u".premium", Qt::CaseInsensitive);
        statement.Value = diamonds ? StoryScript::MultiplyPremium(*number, multiplier) : *number;
        return true;
    }
    if (const auto flag = ParseBoolean(right)) {
        statement.VarType = DInstuctionVarType::Boolean;
        statement.Value = *flag;
        // A boolean can only be assigned; adding, subtracting or dividing by one counts as a bad
        // parse.
        return statement.ActionType == DInstuctionAction::Equal;
    }
    const auto other = FindVariable(variables, right);
    statement.Value = other.value_or(0);
    return other.has_value();
}

int DivideRoundingUp(int dividend, int divisor) {
    OwnDebug::Log(Format("divide {0} to {1}", dividend, divisor));
    if (divisor == 0) {
        OwnDebug::LogError("A division by 0 leaves the variable as it is");
        return dividend;
    }
    // Integer division would drop the fraction before it could be rounded up: 7 by 2 is 3.5 and
    // gives 4, while -7 by 2 gives -3.
    const int result = Saturate<int>(std::ceil(float(dividend) / float(divisor)));
    OwnDebug::Log(Format("result {0}", result));
    return result;
}

} // namespace

ACondition::ACondition(const QString& clause, const StoryVariables& variables) {
    BadParse = !Parse(*this, WithoutSemicolons(clause), variables);
    if (BadParse)
        OwnDebug::LogError("CONDITION PARSE ERROR!");
}

// A variable on the right is read here and not in ResultFor, so a statement has to be built after
// the ones before it have been applied, or it works with an old value.
AInstruction::AInstruction(const QString& statement, const StoryVariables& variables,
                           float premiumMultiplier) {
    const QString text = WithoutSemicolons(statement);
    BadParse = !Parse(*this, text, variables, premiumMultiplier);
    if (BadParse)
        OwnDebug::LogError("INSTRUCTION PARSE ERROR!" + text);
}

int AInstruction::ResultFor(int current) const {
    switch (ActionType) {
    case DInstuctionAction::Minus:
        // Unsigned arithmetic wraps round where signed overflow would be undefined: 2147483647
        // plus 1 becomes -2147483648.
        return int(unsigned(current) - unsigned(Value));
    case DInstuctionAction::Plus:
        return int(unsigned(current) + unsigned(Value));
    case DInstuctionAction::Divide:
        return DivideRoundingUp(current, Value);
    case DInstuctionAction::Equal:
        break;
    }
    return Value;
}

namespace StoryScript {

std::optional<Operation> Cut(QString text, std::initializer_list<const char*> operators) {
    return Cut(std::move(text), std::span(operators.begin(), operators.size()));
}

// The operators are tried in the order of the list, not of the text, so a longer one must stand
// before any that it contains: with "<" ahead of "<=", "a <= 5" would be cut into "a " and "= 5".
// Each occurrence is cut, so "a == b == c" counts three pieces, of which the first two are
// returned. A match leaves at least one bar, so pieces[1] exists.
std::optional<Operation> Cut(QString text, std::span<const char* const> operators) {
    int index = 0;
    for (const char* sign : operators) {
        if (text.contains(QLatin1StringView(sign))) {
            const QStringList pieces =
                text.replace(QLatin1StringView(sign), QLatin1StringView("|")).split(u'|');
            return Operation{index, pieces[0], pieces[1], pieces.size()};
        }
        ++index;
    }
    return std::nullopt;
}

std::optional<Operation> CutComparison(const QString& text) {
    return Cut(text, ComparisonOperators);
}

std::optional<Operation> CutAssignment(const QString& text) {
    return Cut(text, AssignmentOperators);
}

// The characters are a set, taken off in any order. A text made only of them comes out empty.
QString Trim(QStringView text, QStringView characters) {
    while (!text.empty() && characters.contains(text.front()))
        text = text.sliced(1);
    while (!text.empty() && characters.contains(text.back()))
        text.chop(1);
    return text.toString();
}

// An empty text, a fraction such as 1.5 and a number too large for an int give nothing, which
// keeps them apart from a real 0.
std::optional<int> ParseInteger(QStringView text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

bool CheckStoryCondition(const StoryVariables& variables, const QString& name, int value,
                         EChoiceEntryCompareType comparison) {
    const int current = FindVariable(variables, name).value_or(0);
    switch (comparison) {
    case EChoiceEntryCompareType::Equal:
        return current == value;
    case EChoiceEntryCompareType::NonEqual:
        return current != value;
    case EChoiceEntryCompareType::LessOrEqual:
        return current <= value;
    case EChoiceEntryCompareType::Less:
        return current < value;
    case EChoiceEntryCompareType::MoreOrEqual:
        return current >= value;
    case EChoiceEntryCompareType::More:
        return current > value;
    }
    return false;
}

int MultiplyPremium(int count, float multiplier) {
    return RoundToInt(float(count) * multiplier);
}

QStringList Clauses(QString script) {
    // The pieces no longer show which operator stood between them, so IsDisjunction has to be
    // asked about the whole script. One "||" anywhere makes all of its clauses alternatives.
    return script.replace("&&", "|").replace("||", "|").split(u'|');
}

bool IsDisjunction(const QString& script) {
    return script.contains(u"||");
}

bool Evaluate(const QString& script, const StoryVariables& variables) {
    OwnDebug::Log("condFragment " + script);
    const bool anyIsEnough = IsDisjunction(script);
    // Starts from the value that changes nothing: true where all must hold, false where one is
    // enough. An empty script is therefore true, and a skipped clause leaves the result as it was.
    // With x at 5, "x > 3 && x < 5" goes from true to true to false.
    bool result = !anyIsEnough;
    for (const QString& text : Clauses(script)) {
        OwnDebug::Log("entry " + text);
        if (text.isEmpty())
            continue;
        const ACondition clause(text, variables);
        if (clause.BadParse) {
            OwnDebug::LogError("ERROR DURING PARSE CONDITION");
            continue;
        }
        const bool holds = CheckStoryCondition(variables, clause.Variable, clause.Value, clause.CompareType);
        OwnDebug::Log(Format("_eresult {0}", holds));
        result = anyIsEnough ? result || holds : result && holds;
    }
    OwnDebug::Log(Format("_result {0}", result));
    return result;
}

QStringList Statements(QString script) {
    // Line breaks become two-character escapes, which the next line removes, so a statement may
    // run over several lines. Backslashes are doubled first; done last, that would double the new
    // escapes too, and each removal would leave a backslash behind.
    script.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r");
    return script.remove("\\n").remove("\\r").split(u';', Qt::SkipEmptyParts);
}

} // namespace StoryScript

} // namespace fablewick
