#pragma once

#include "platform/base/Format.h"
#include "platform/base/Result.h"
#include "platform/json/Record.h"

#include <algorithm>

namespace fablewick {

/// Budgets on what a chapter's graph describes, and the book's shared objects too, checked before any of it
/// is converted. A real chapter needs
/// far less: the sample books ask at most four answers, and the benches' longest chapter has 50,000 lines in
/// 65,000 objects, with some 325,000 entries of lists (pins, connections, attachments) as an export writes
/// them.
namespace FlowBudget {
/// Connections of one pin, and so answers of one choice.
constexpr std::size_t Answers = 16;
constexpr std::size_t Lines = 250'000;
constexpr std::size_t Objects = 300'000;
/// Of all its lists together.
constexpr std::size_t Entries = 2'000'000;
} // namespace FlowBudget

enum class AJType {
    FlowFragment, ///< A chapter's container. Leaving it ends the chapter.
    Dialogue,     ///< A sub-chapter's container.
    Entity,
    Location,
    DialogueFragment, ///< A line; with several connections, a choice follows it.
    Instruction,
    Condition, ///< Output pin 0 is taken when it holds, pin 1 otherwise.
    Jump,
    Other,
};

struct AJConnection {
    QString Label;
    QString TargetPin;
    QString Target;
};
BOOST_DESCRIBE_STRUCT(AJConnection, (), (Label, TargetPin, Target))

struct AJPin {
    static std::size_t MostOf(std::string_view key) { return key == "Connections" ? FlowBudget::Answers : 0; }

    QString Text;
    QString Id;
    QString Owner;
    std::vector<AJConnection> Connections;
};
BOOST_DESCRIBE_STRUCT(AJPin, (), (Text, Id, Owner, Connections))

/// Each component runs from 0 to 1.
struct AJColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};
BOOST_DESCRIBE_STRUCT(AJColor, (), (r, g, b, a))

/// DisplayName, Text, MenuText and StageDirections are keys of the book's string tables.
struct AJObjProps {
    QString TechnicalName;
    QString Id;
    QString DisplayName;
    QString Parent;
    std::vector<QString> Attachments; ///< Of a sub-chapter: its location, and who stands in for the hero.
    AJColor Color;                    ///< On a line, the speaker's emotion.
    QString Text;
    QString ExternalId;
    QString ShortId;
    std::vector<AJPin> InputPins;
    std::vector<AJPin> OutputPins;
    QString MenuText;
    QString StageDirections;
    QString Speaker;
    QString Expression;
    QString Target;
    QString TargetPin;
};
BOOST_DESCRIBE_STRUCT(AJObjProps, (),
                      (TechnicalName, Id, DisplayName, Parent, Attachments, Color, Text, ExternalId, ShortId,
                       InputPins, OutputPins, MenuText, StageDirections, Speaker, Expression, Target,
                       TargetPin))

/// One object of a story graph.
struct AJObj {
    QString Type; ///< The authoring tool's name for the kind; only logs show it.
    AJType EType = AJType::FlowFragment;
    AJObjProps Properties;

    QString ToString() const { return Properties.Id + u' ' + Properties.DisplayName + u' ' + Type; }
};
BOOST_DESCRIBE_STRUCT(AJObj, (), (Type, EType, Properties))

/// Where the walk can go from an object. The objects belong to the loaded chapter.
using AJBranches = std::vector<const AJObj*>;

struct AJVariable {
    QString Variable;
    QString Type; ///< "Integer" or "Boolean".
    QString Value;
    QString Description;
};
BOOST_DESCRIBE_STRUCT(AJVariable, (), (Variable, Type, Value, Description))

struct AJNamespace {
    QString Namespace;
    QString Description;
    std::vector<AJVariable> Variables;
};
BOOST_DESCRIBE_STRUCT(AJNamespace, (), (Namespace, Description, Variables))

/// Bin/Base.json: the story variables, and the objects that every chapter may refer to.
struct AJLinkerOutputBase {
    static constexpr std::size_t MostEntries = FlowBudget::Entries;
    static std::size_t MostOf(std::string_view key) { return key == "SharedObjs" ? FlowBudget::Objects : 0; }

    std::vector<AJNamespace> GlobalVariables;
    std::vector<AJObj> SharedObjs;
};
BOOST_DESCRIBE_STRUCT(AJLinkerOutputBase, (), (GlobalVariables, SharedObjs))

/// Chapter<n>/Flow.json.
struct AJLinkerOutputChapterFlow {
    static constexpr std::size_t MostEntries = FlowBudget::Entries;
    static std::size_t MostOf(std::string_view key) { return key == "Objects" ? FlowBudget::Objects : 0; }

    std::vector<AJObj> Objects;

    /// Fails on more lines than a chapter may have.
    Status Check() const {
        const auto lines = std::ranges::count(Objects, AJType::DialogueFragment, &AJObj::EType);
        if (std::cmp_less_equal(lines, FlowBudget::Lines))
            return {};
        return Error{
            Format("The chapter has {0} lines, more than the {1} allowed", qint64(lines), FlowBudget::Lines)};
    }
};
BOOST_DESCRIBE_STRUCT(AJLinkerOutputChapterFlow, (), (Objects))

} // namespace fablewick
