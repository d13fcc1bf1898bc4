/*
 * Follows a chapter's graph on behalf of a listener and keeps the story variables. Init comes
 * first, then LoadChapterObjects, then Load; Init empties the object index, so a chapter has to be
 * loaded again after it. Load, Play and ReplayCurrentObj work out a target and hand it to MoveTo,
 * whose loop passes it to SetCurrentObj, which reports to the listener. A target that cannot be
 * found takes the same way as an error and ends in OnWalkFailed.
 */
#include "story/graph/AJFlowPlayer.h"

#include "core/log/OwnDebug.h"
#include "core/state/model/SaveLoadData.h"

namespace fablewick {
namespace {

// Gives nothing for a text that does not fit its type, and Init then fails. A type other than the
// two known ones is logged and starts at 0.
std::optional<int> InitialValue(const AJVariable& variable) {
    if (variable.Type == u"Integer")
        return StoryScript::ParseInteger(variable.Value);
    if (variable.Type != u"Boolean") {
        OwnDebug::LogError("UNEXPECTED VARIABLE TYPE");
        return 0;
    }
    const QString flag = variable.Value.trimmed().toLower();
    return flag == u"true" || flag == u"false" ? std::optional<int>(flag == u"true") : std::nullopt;
}

bool IsContainer(const AJObj& object) {
    return object.EType == AJType::FlowFragment || object.EType == AJType::Dialogue;
}

} // namespace

Status AJFlowPlayer::Init(std::shared_ptr<const AJLinkerOutputBase> base, const SafeCurrenciesData& wallet) {
    // The raw pointers into the old objects go before base_ is replaced, which may free what they
    // point to.
    Stop();
    ObjectsList.clear();
    GlobalVariablesList.clear();
    karmaVariable_.clear();
    base_ = std::move(base);
    for (const AJNamespace& group : base_->GlobalVariables) {
        for (const AJVariable& variable : group.Variables) {
            const QString name = group.Namespace + u'.' + variable.Variable;
            const auto value = InitialValue(variable);
            if (!value)
                return Error{Format("The variable {0} cannot hold \"{1}\"", name, variable.Value)};
            if (!GlobalVariablesList.emplace(name, *value).second)
                return Error{Format("The variable {0} is declared twice", name)};
        }
    }
    // Comes after the declarations: set earlier, these names would make emplace refuse a book that
    // declares them itself.
    SetPremiumVars(wallet);
    return {};
}

Status AJFlowPlayer::LoadChapterObjects(std::shared_ptr<const AJLinkerOutputChapterFlow> chapter) {
    Stop();
    ObjectsList.clear();
    stepsWithoutLine_ = 0;
    chapter_ = std::move(chapter);
    ObjectsList.reserve(qsizetype(chapter_->Objects.size()) + qsizetype(base_->SharedObjs.size()));
    for (const auto* objects : {&chapter_->Objects, &base_->SharedObjs}) {
        for (const AJObj& object : *objects) {
            // The exchange returns what the id held before, null for a new one. Both lists share
            // the index, so a chapter's object cannot reuse a shared object's id.
            if (std::exchange(ObjectsList[object.Properties.Id], &object))
                return Error{"Two objects have the same id: " + object.ToString()};
        }
    }
    return {};
}

void AJFlowPlayer::LimitKarma(const QString& variable, int topLimit) {
    karmaVariable_ = variable;
    karmaTopLimit_ = topLimit;
}

void AJFlowPlayer::SetPremiumVars(const SafeCurrenciesData& wallet) {
    SetVariable(KeysVariable, wallet.Keys);
    SetVariable(DiamondsVariable, wallet.Diamonds);
}

SafeCurrenciesData AJFlowPlayer::GetPremiumVars() const {
    return {.Keys = GetVariableValueByName(KeysVariable),
            .Diamonds = GetVariableValueByName(DiamondsVariable)};
}

void AJFlowPlayer::UpdateBookVariables(const StoryVariables& values, const SafeCurrenciesData& wallet) {
    // A saved name that is not in the list is ignored, and a listed one that the save lacks keeps
    // its present value.
    for (auto& [name, value] : GlobalVariablesList)
        value = FindVariable(values, name).value_or(value);
    SetPremiumVars(wallet);
}

void AJFlowPlayer::ApplyInstruction(const AInstruction& instruction) {
    const QString& name = instruction.Variable;
    int value = instruction.ResultFor(GetVariableValueByName(name));
    if (name == karmaVariable_)
        value = std::min(std::max(value, 0), karmaTopLimit_);
    // With 3 in a currency, an instruction that takes 5 gives -2: the variable is set to 0 first,
    // and then the listener hears of -2.
    const bool refused = value < 0 && name.contains(u"Currency.");
    SetVariable(name, refused ? 0 : value);
    if (refused)
        listener_.OnNegativeVariable(name, value);
}

void AJFlowPlayer::Load(const QString& objectId) {
    // Without a current object, SetCurrentObj cannot take a container for one that the walk is
    // leaving, and so enters it.
    Stop();
    MoveTo(Require(objectId));
}

void AJFlowPlayer::Play(int branch) {
    if (CurrentObj)
        MoveTo(TargetOf(branch));
}

void AJFlowPlayer::ReplayCurrentObj() {
    if (CurrentObj)
        MoveTo(CurrentObj);
}

// The step count stays, or each restored checkpoint would renew the budget. So does moving_: a
// loop may be running further up the stack, and it ends by itself once nextMove_ is empty.
void AJFlowPlayer::Stop() {
    CurrentObj = nullptr;
    CurrentObjBranches.clear();
    nextMove_.reset();
}

QString AJFlowPlayer::GetSpeakerDisplayName(const QString& id) const {
    const AJObj* object = FindObject(id);
    return object ? object->Properties.DisplayName : QString();
}

AJType AJFlowPlayer::GetETypeByID(const QString& id) const {
    const AJObj* object = FindObject(id);
    return object ? object->EType : AJType::Other;
}

AJFlowPlayer::Target AJFlowPlayer::Require(const QString& id) const {
    if (const AJObj* object = FindObject(id))
        return object;
    return Error{Format("The chapter has no object \"{0}\"", id)};
}

AJFlowPlayer::Target AJFlowPlayer::FollowPin(const AJObj& object, int pin) const {
    const auto& pins = object.Properties.OutputPins;
    // The cast turns a negative number into a huge one, so a single comparison refuses both ends.
    if (size_t(pin) >= pins.size() || pins[pin].Connections.empty())
        return Error{Format("Nothing is connected to output {0} of {1}", pin, object.ToString())};
    return Require(pins[pin].Connections.front().Target);
}

AJFlowPlayer::Target AJFlowPlayer::TargetOf(int branch) const {
    // CurrentObjBranches covers the first pin only, so a condition is followed through its pins
    // instead.
    if (CurrentObj->EType == AJType::Condition)
        return FollowPin(*CurrentObj, branch);
    if (CurrentObj->EType == AJType::Jump)
        return Require(CurrentObj->Properties.Target);
    if (size_t(branch) >= CurrentObjBranches.size())
        return Error{Format("There is no branch {0} after {1}", branch, CurrentObj->ToString())};
    return CurrentObjBranches[branch];
}

void AJFlowPlayer::MoveTo(Target target) {
    nextMove_ = std::move(target);
    // A call from inside the listener only leaves its target for the loop already running; a later
    // request replaces an earlier one.
    if (std::exchange(moving_, true))
        return;

    Status walk;
    while (walk && nextMove_) {
        // Emptied before the step, so that whatever it holds afterwards was asked for during that
        // step.
        const Target next = *std::exchange(nextMove_, std::nullopt);
        if (!next)
            walk = next.Failure();
        else if (++stepsWithoutLine_ > StepBudget)
            walk = Error{Format("The story takes more than {0} steps without a line, at {1}", StepBudget,
                                (*next)->ToString())};
        else
            walk = SetCurrentObj(*next);
    }
    // Cleared before OnWalkFailed, so that a Load made from there runs a loop of its own, with the
    // whole step budget.
    moving_ = false;
    if (!walk) {
        stepsWithoutLine_ = 0;
        Stop();
        listener_.OnWalkFailed(walk.Failure());
    }
}

Status AJFlowPlayer::SetCurrentObj(const AJObj* target) {
    // Coming to the container that holds the current object means leaving it. A dialogue is passed
    // through to what its output 0 leads to; a flow fragment ends the chapter, with CurrentObj
    // left as it was.
    if (CurrentObj && IsContainer(*target) && CurrentObj->Properties.Parent == target->Properties.Id) {
        if (target->EType == AJType::Dialogue) {
            const Target beyond = FollowPin(*target, 0);
            if (!beyond)
                return beyond.Failure();
            target = *beyond;
        }
        if (target->EType == AJType::FlowFragment) {
            listener_.OnChapterLeft();
            return {};
        }
    }

    CurrentObj = target;
    if (target->EType == AJType::DialogueFragment)
        stepsWithoutLine_ = 0;
    CurrentObjBranches.clear();
    // A container is entered through the connections of its input pin; its output pin leads past
    // it.
    const auto& pins = IsContainer(*target) ? target->Properties.InputPins : target->Properties.OutputPins;
    if (!pins.empty()) {
        for (const AJConnection& connection : pins.front().Connections) {
            const Target branch = Require(connection.Target);
            if (!branch)
                return branch.Failure();
            CurrentObjBranches.push_back(*branch);
        }
    }
    listener_.OnBranchesUpdated(CurrentObjBranches);
    listener_.OnFlowPlayerPaused(*target);
    return {};
}

} // namespace fablewick
