#pragma once

#include "story/graph/AJObj.h"

#include <set>

namespace fablewick::pack {

/// Builds a chapter's graph from front to back: each new object is connected to the ends left open so far.
/// Ids count the objects of each kind from the latest name, so editing a text changes none of them, and
/// adding a line renumbers only the lines up to the next name.
class GraphBuilder {
public:
    /// An output pin that leads nowhere yet, or a label that waits for its object.
    struct End {
        std::size_t object = 0;
        std::size_t pin = 0;
        QString label;
    };

    explicit GraphBuilder(int chapter);

    const QString& ChapterId() const { return chapterId_; }

    /// The references that these return last until the next object is added.
    AJObjProps& BeginScene(const QString& name);
    AJObjProps& Add(AJType type, const char* kind);
    void AddLabel(const QString& name);
    /// Leads the open ends to a label or a scene, which may come later.
    void GoTo(const QString& name);

    bool HasName(const QString& name) const { return names_.contains(name); }
    bool IsInScene() const { return !sceneId_.isEmpty(); }
    bool IsCurrentScene(const QString& name) const { return sceneId_ == chapterId_ + '.' + name; }
    /// Whether the walk can only be standing on a spoken line, which is where a choice can begin.
    bool StandsOnLine() const;
    bool HasWaitingLabel() const;
    /// The object that a name stands for; empty when there is none.
    QString Resolve(QString name) const;

    AJLinkerOutputChapterFlow Finish();

    std::vector<End> openEnds;

private:
    AJObjProps& Create(AJType type, const QString& id, const QString& parent);
    void Connect(const QString& target);
    void EndScene(const QString& next);

    std::vector<AJObj> objects_;
    QString chapterId_;
    QString sceneId_;
    std::size_t scene_ = 0;
    QString anchor_;
    std::map<QString, int> counts_;
    std::map<QString, QString> names_;
};

AJObj MakeObject(AJType type, const QString& id);

} // namespace fablewick::pack
