#pragma once

#include "story/graph/StoryVariables.h"

#include <QStringList>

#include <span>

// The small language of a graph's conditions and instructions.
namespace fablewick {

enum class EChoiceEntryCompareType { Equal, NonEqual, LessOrEqual, Less, MoreOrEqual, More };
enum class DInstuctionAction { Minus, Plus, Divide, Equal };
enum class DInstuctionVarType { Integer, Boolean };

/// One comparison, such as "Currency.Hearts >= 2". A variable on the right is read while parsing.
struct ACondition {
    ACondition(const QString& clause, const StoryVariables& variables);

    int Value = 0;
    QString Variable;
    EChoiceEntryCompareType CompareType = EChoiceEntryCompareType::Equal;
    bool BadParse = false; ///< The other fields then mean nothing.
};

/// One assignment, such as "Currency.Hearts += 2". A number given to a diamond variable is multiplied.
struct AInstruction {
    AInstruction(const QString& statement, const StoryVariables& variables, float premiumMultiplier);

    /// What the variable becomes. Sums wrap around; a quotient is rounded up.
    int ResultFor(int current) const;

    int Value = 0;
    QString Variable;
    DInstuctionVarType VarType = DInstuctionVarType::Integer;
    DInstuctionAction ActionType = DInstuctionAction::Equal;
    bool BadParse = false;
};

namespace StoryScript {

/// A text cut at its operator. The sides are not trimmed.
struct Operation {
    int index; ///< Of the operator in the list searched.
    QString left;
    QString right;
    /// Of the text cut at every occurrence of the operator; beyond two, the rest is ignored.
    qsizetype pieces = 2;
};

/// In the order searched, which puts "<=" before "<".
inline constexpr const char* ComparisonOperators[] = {"==", "!=", "<=", "<", ">=", ">"};
inline constexpr const char* AssignmentOperators[] = {"-=", "+=", "/=", "="};

/// Cuts at the first operator of the list that occurs anywhere in the text.
std::optional<Operation> Cut(QString text, std::span<const char* const> operators);
std::optional<Operation> Cut(QString text, std::initializer_list<const char*> operators);
/// The index is an EChoiceEntryCompareType.
std::optional<Operation> CutComparison(const QString& text);
/// The index is a DInstuctionAction.
std::optional<Operation> CutAssignment(const QString& text);
QString Trim(QStringView text, QStringView characters);
std::optional<int> ParseInteger(QStringView text);

/// A name that is not among the variables reads as 0.
bool CheckStoryCondition(const StoryVariables& variables, const QString& name, int value,
                         EChoiceEntryCompareType comparison);
/// A diamond amount at the catalogue's price level; halves go to the even neighbour.
int MultiplyPremium(int count, float multiplier);

/// The pieces between "&&" and "||", empty ones included.
QStringList Clauses(QString script);
/// Any "||" makes the whole script an OR, whatever "&&" it holds too.
bool IsDisjunction(const QString& script);
/// Any "||" makes the whole script an OR. Clauses that do not parse do not count.
bool Evaluate(const QString& script, const StoryVariables& variables);
/// The non-empty statements of an instruction's script.
QStringList Statements(QString script);

} // namespace StoryScript

} // namespace fablewick
