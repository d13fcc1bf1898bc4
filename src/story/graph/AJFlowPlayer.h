#pragma once

#include "platform/base/Result.h"
#include "story/graph/AJObj.h"
#include "story/graph/StoryScript.h"

#include <QHash>

#include <memory>

namespace fablewick {

struct SafeCurrenciesData;

/// Walks a chapter's graph one object at a time, and keeps the book's story variables.
///
/// It never moves by itself. A move asked for from inside the listener is made when the listener has
/// returned, so a run of hidden objects completes within the outer call without nesting on the stack.
class AJFlowPlayer {
public:
    /// Moves without coming to a line, beyond which the graph is taken to loop without one. It holds over
    /// any number of calls, so also across checkpoints that restore a point and walk on from it. Between two
    /// lines the sample books take a few moves, and a hundred conditions in a row would be a strange book;
    /// a move that restores a checkpoint costs up to a millisecond.
    static constexpr int StepBudget = 5'000;

    class Listener {
    public:
        virtual void OnBranchesUpdated(const AJBranches& branches) = 0;
        virtual void OnFlowPlayerPaused(const AJObj& object) = 0;
        /// The walk has come out of the chapter. It stays on the last object.
        virtual void OnChapterLeft() = 0;
        /// The graph cannot be followed. The walk has stopped.
        virtual void OnWalkFailed(const Error& error) = 0;
        /// A currency would have fallen to that value, and holds 0 instead.
        virtual void OnNegativeVariable(const QString& variable, int value) = 0;

    protected:
        ~Listener() = default;
    };

    explicit AJFlowPlayer(Listener& listener) : listener_(listener) {}

    /// Starts a book's variables afresh. Fails on a malformed or repeated variable.
    Status Init(std::shared_ptr<const AJLinkerOutputBase> base, const SafeCurrenciesData& wallet);
    /// Indexes the chapter's objects and the book's shared ones. Fails on a repeated id.
    Status LoadChapterObjects(std::shared_ptr<const AJLinkerOutputChapterFlow> chapter);
    /// Instructions keep that variable between 0 and the limit. Init forgets it.
    void LimitKarma(const QString& variable, int topLimit);

    // Variables.
    void SetPremiumVars(const SafeCurrenciesData& wallet);
    SafeCurrenciesData GetPremiumVars() const;
    /// Takes the values of the variables that the book still declares, and then the wallet.
    void UpdateBookVariables(const StoryVariables& values, const SafeCurrenciesData& wallet);
    const StoryVariables& GetBookVariables() const { return GlobalVariablesList; }
    /// 0 for a name that the book does not declare.
    int GetVariableValueByName(const QString& name) const {
        return FindVariable(GlobalVariablesList, name).value_or(0);
    }
    bool IsGlobalVariableExist(const QString& name) const { return GlobalVariablesList.contains(name); }
    void SetVariable(const QString& name, int value) { GlobalVariablesList[name] = value; }
    void ApplyInstruction(const AInstruction& instruction);

    // Moves.
    /// Starts at that object, wherever the walk stood before.
    void Load(const QString& objectId);
    /// From a condition the number is an output pin; from a jump it does not count.
    void Play(int branch);
    void ReplayCurrentObj();
    /// Leaves the graph, and drops a move that was asked for. Only Load moves again.
    void Stop();

    // Objects. Whatever is unknown is null or empty.
    const AJObj* CurrentObject() const { return CurrentObj; }
    const AJObj* FindObject(const QString& id) const { return ObjectsList.value(id); }
    QString GetCurrentObjectId() const { return CurrentObj ? CurrentObj->Properties.Id : QString(); }
    QString GetCurrentObjectTechId() const {
        return CurrentObj ? CurrentObj->Properties.TechnicalName : QString();
    }
    QString GetSpeakerDisplayName(const QString& id) const;
    QString GetLoactionDisplayName(const QString& id) const { return GetSpeakerDisplayName(id); }
    AJType GetETypeByID(const QString& id) const;

private:
    using Target = Result<const AJObj*>;

    Target Require(const QString& id) const;
    Target FollowPin(const AJObj& object, int pin) const;
    Target TargetOf(int branch) const;
    void MoveTo(Target target);
    Status SetCurrentObj(const AJObj* target);

    Listener& listener_;
    std::shared_ptr<const AJLinkerOutputBase> base_;
    std::shared_ptr<const AJLinkerOutputChapterFlow> chapter_;
    QHash<QString, const AJObj*> ObjectsList;
    StoryVariables GlobalVariablesList;
    QString karmaVariable_;
    int karmaTopLimit_ = 0;
    const AJObj* CurrentObj = nullptr;
    AJBranches CurrentObjBranches;
    std::optional<Target> nextMove_;
    bool moving_ = false;
    /// Since the walk last came to a line, or to a new chapter.
    int stepsWithoutLine_ = 0;
};

} // namespace fablewick
