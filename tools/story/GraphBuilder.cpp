/*
 * Grows a chapter as a flat list of linked objects, where openEnds holds the pins and labels that
 * the next object will settle. Adding an object first leads those ends to its id, then makes it
 * the only open end; a goto settles them with a marked name instead. Finish closes the last scene,
 * swaps marked names for ids and moves the list out, so it comes last.
 */
#include "tools/story/GraphBuilder.h"

namespace fablewick::pack {
namespace {

/// Marks a target that is still a name.
constexpr QChar Unresolved = u'>';

bool IsContainer(AJType type) {
    return type == AJType::FlowFragment || type == AJType::Dialogue;
}

} // namespace

AJObj MakeObject(AJType type, const QString& id) {
    // Indexed by the enum's value, so the names must keep the order of AJType.
    static constexpr const char* TypeNames[] = {
        "FlowFragment", "Dialogue",  "Entity", "Location", "DialogueFragment",
        "Instruction",  "Condition", "Jump",   "Other"};
    return {TypeNames[int(type)], type, {.TechnicalName = id, .Id = id}};
}

GraphBuilder::GraphBuilder(int chapter) : chapterId_("c" + QString::number(chapter)) {
    Create(AJType::FlowFragment, chapterId_, {});
}

AJObjProps& GraphBuilder::Create(AJType type, const QString& id, const QString& parent) {
    // Taken before the object is added, so the size is its index. Only pin 0 opens here: a
    // condition's pin 1 is left for the caller to add to openEnds.
    openEnds = {{objects_.size()}};
    AJObjProps& object = objects_.emplace_back(MakeObject(type, id)).Properties;
    object.Parent = parent;
    object.InputPins.resize(1);
    object.OutputPins.resize(type == AJType::Condition ? 2 : type == AJType::Jump ? 0 : 1);
    return object;
}

void GraphBuilder::Connect(const QString& target) {
    for (const End& end : std::exchange(openEnds, {})) {
        if (!end.label.isEmpty()) {
            names_[end.label] = target;
            continue;
        }
        // The walk enters a container through its input pin.
        AJObj& from = objects_[end.object];
        auto& pins = IsContainer(from.EType) ? from.Properties.InputPins : from.Properties.OutputPins;
        pins[end.pin].Connections.push_back({.Target = target});
    }
}

void GraphBuilder::EndScene(const QString& next) {
    if (!IsInScene())
        return Connect(next);
    // Ends inside the scene lead back to the scene's own object, whose output pin then leads on.
    Connect(sceneId_);
    objects_[scene_].Properties.OutputPins[0].Connections.push_back({.Target = next});
}

AJObjProps& GraphBuilder::BeginScene(const QString& name) {
    anchor_ = chapterId_ + '.' + name;
    // The old scene is closed before sceneId_ and scene_ change, since EndScene reads both.
    EndScene(anchor_);
    names_[name] = sceneId_ = anchor_;
    scene_ = objects_.size();
    return Create(AJType::Dialogue, sceneId_, chapterId_);
}

AJObjProps& GraphBuilder::Add(AJType type, const char* kind) {
    const QString stem = anchor_ + '.' + kind;
    // In chapter 1, the second "line" after the name "market" gets the id "c1.market.line2".
    const QString id = stem + QString::number(++counts_[stem]);
    Connect(id);
    return Create(type, id, sceneId_);
}

void GraphBuilder::AddLabel(const QString& name) {
    anchor_ = chapterId_ + '.' + name;
    // The name exists at once, but stays empty until Connect gives it the next object's id or,
    // before a goto, a marked name.
    names_.try_emplace(name);
    openEnds.push_back({.label = name});
}

void GraphBuilder::GoTo(const QString& name) {
    Connect(Unresolved + name);
}

bool GraphBuilder::StandsOnLine() const {
    // all_of holds for an empty list, so that case is ruled out first.
    return !openEnds.empty() && std::ranges::all_of(openEnds, [this](const End& end) {
        const AJObj& object = objects_[end.object];
        return end.label.isEmpty() && object.EType == AJType::DialogueFragment &&
               object.Properties.MenuText.isEmpty();
    });
}

bool GraphBuilder::HasWaitingLabel() const {
    return std::ranges::any_of(openEnds, [](const End& end) { return !end.label.isEmpty(); });
}

QString GraphBuilder::Resolve(QString name) const {
    // A label may stand on a goto; a chain longer than the list of names is a circle.
    for (std::size_t step = 0; step < names_.size() && HasName(name); ++step) {
        const QString& target = names_.at(name);
        if (!target.startsWith(Unresolved))
            return target;
        name = target.mid(1);
    }
    // Reached by an unknown name, or by a circle such as a to b to a.
    return {};
}

AJLinkerOutputChapterFlow GraphBuilder::Finish() {
    EndScene(chapterId_);
    for (AJObj& object : objects_) {
        for (auto* pins : {&object.Properties.InputPins, &object.Properties.OutputPins}) {
            for (AJPin& pin : *pins) {
                for (AJConnection& connection : pin.Connections) {
                    // Names are resolved only now because a goto may lead forward; one that stands
                    // for no object leaves an empty target.
                    if (connection.Target.startsWith(Unresolved))
                        connection.Target = Resolve(connection.Target.mid(1));
                }
            }
        }
    }
    return {std::move(objects_)};
}

} // namespace fablewick::pack
