#pragma once

#include "story/graph/AJLocalizInJSONFile.h"
#include "story/graph/AJObj.h"

#include <QStringList>

namespace fablewick {

/// A chapter's graph, written by hand. It starts as the container "chapter" around the sub-chapter "scene",
/// which the first object added enters. A connection to the sub-chapter that it is in leaves that.
/// A line's text and technical name are its id.
class TestChapter {
public:
    TestChapter();

    TestChapter& Line(const QString& id, const QStringList& next, const QString& directions = {},
                      const QString& menuText = {});
    TestChapter& Do(const QString& id, const QString& script, const QStringList& next);
    TestChapter& If(const QString& id, const QString& script, const QString& yes, const QString& no);
    TestChapter& Jump(const QString& id, const QString& target);
    /// Starts another sub-chapter, into which the one before leads.
    TestChapter& Scene(const QString& id);

    AJObjProps& operator[](const QString& id);

    AJLinkerOutputChapterFlow flow;
    AJLocalizInJSONFile strings;

private:
    AJObjProps& Add(AJType type, const QString& id, const QStringList& next);

    /// The position of the sub-chapter being written.
    size_t scene_ = 0;
};

/// A long chapter: lines "0" to one below the count, every tenth followed by a two-way choice, one of whose
/// answers raises a variable "Test.v<n>".
TestChapter GeneratedChapter(int lines, int variables);
AJNamespace GeneratedVariables(int count);

} // namespace fablewick
