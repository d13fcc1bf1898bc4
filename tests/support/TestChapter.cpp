/*
 * Builds a story graph in flow and its texts in strings through chained calls. Objects are tied by
 * id through their pins, so one may name a target that is added later. Add places an object in the
 * sub-chapter at scene_, which Scene moves on, so the order of calls decides where it belongs.
 * GeneratedChapter makes long graphs from the same calls.
 */
#include "tests/support/TestChapter.h"

namespace fablewick {
namespace {

AJPin PinTo(const QStringList& targets) {
    AJPin pin;
    for (const QString& target : targets)
        pin.Connections.push_back({.Target = target});
    return pin;
}

} // namespace

TestChapter::TestChapter() {
    flow.Objects.push_back(
        {.EType = AJType::FlowFragment, .Properties = {.Id = "chapter", .InputPins = {PinTo({"scene"})}}});
    Scene("scene");
}

TestChapter& TestChapter::Scene(const QString& id) {
    // Replaces the former scene's way back to the chapter: after Scene("b") the path is scene, b,
    // chapter.
    flow.Objects[scene_].Properties.OutputPins = {PinTo({id})};
    scene_ = flow.Objects.size();
    flow.Objects.push_back(
        {.EType = AJType::Dialogue,
         .Properties = {.Id = id, .Parent = "chapter", .OutputPins = {PinTo({"chapter"})}}});
    return *this;
}

AJObjProps& TestChapter::Add(AJType type, const QString& id, const QStringList& next) {
    AJObjProps& scene = flow.Objects[scene_].Properties;
    // The first object added is the way in; later ones find the pin there and leave it alone.
    if (scene.InputPins.empty())
        scene.InputPins = {PinTo({id})};
    flow.Objects.push_back(
        {.EType = type,
         .Properties = {.TechnicalName = id, .Id = id, .Parent = scene.Id, .OutputPins = {PinTo(next)}}});
    return flow.Objects.back().Properties;
}

TestChapter& TestChapter::Line(const QString& id, const QStringList& next, const QString& directions,
                               const QString& menuText) {
    const auto keyOf = [&](const char* field, const QString& text) {
        // The object holds the key and strings the text: a line "5" gets Text "5.Text", under
        // which "5" is stored. An empty text stays empty and has no entry.
        return text.isEmpty() ? text : strings.Data.insert_or_assign(id + field, text).first->first;
    };
    AJObjProps& line = Add(AJType::DialogueFragment, id, next);
    line.Text = keyOf(".Text", id);
    line.StageDirections = keyOf(".StageDirections", directions);
    line.MenuText = keyOf(".MenuText", menuText);
    return *this;
}

TestChapter& TestChapter::Do(const QString& id, const QString& script, const QStringList& next) {
    Add(AJType::Instruction, id, next).Expression = script;
    return *this;
}

TestChapter& TestChapter::If(const QString& id, const QString& script, const QString& yes,
                             const QString& no) {
    // Add makes the first output pin, for yes; the one pushed after it is for no.
    AJObjProps& condition = Add(AJType::Condition, id, {yes});
    condition.OutputPins.push_back(PinTo({no}));
    condition.Expression = script;
    return *this;
}

TestChapter& TestChapter::Jump(const QString& id, const QString& target) {
    Add(AJType::Jump, id, {}).Target = target;
    return *this;
}

AJObjProps& TestChapter::operator[](const QString& id) {
    // The id must belong to an object already added; of duplicates the first counts.
    return std::ranges::find(flow.Objects, id, [](const AJObj& object) { return object.Properties.Id; })
        ->Properties;
}

TestChapter GeneratedChapter(int lines, int variables) {
    TestChapter chapter;
    for (int i = 0; i < lines; ++i) {
        const QString id = QString::number(i);
        const QString next = i + 1 < lines ? QString::number(i + 1) : "scene";
        if (i % 10 != 9) {
            chapter.Line(id, {next});
        } else {
            chapter.Line(id, {id + "a", id + "b"}).Line(id + "a", {id + "+"}).Line(id + "b", {next});
            chapter.Do(id + "+", QString("Test.v%1 += 1;").arg(i / 10 % variables), {next});
        }
        // Replaces the text that Line stored under the same key, its id; the two answers keep
        // theirs.
        chapter.strings.Data[id + ".Text"] =
            "The road went on through the pines, and so did we, past milestone " + id + u'.';
    }
    return chapter;
}

AJNamespace GeneratedVariables(int count) {
    AJNamespace variables{.Namespace = "Test"};
    for (int i = 0; i < count; ++i)
        variables.Variables.push_back({u'v' + QString::number(i), "Integer", "0"});
    return variables;
}

} // namespace fablewick
