#pragma once

#include "story/graph/AJGridAssetJSON.h"
#include "story/graph/AJLinkerMeta.h"
#include "tests/support/TestChapter.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {

/// A sample book as a test rewrites it. It keeps the sample's skin, people and places.
class BookEdition {
public:
    explicit BookEdition(Journey& journey, QString bookId = "Verdane_1");

    /// Lines without a speaker become the narrator's.
    void SetChapter(int n, TestChapter chapter);
    /// Puts a file such as "Bin/Meta.json" or "Chapter1/Flow.json" in place of what would be there.
    /// Null bytes leave it out, along with every file whose path begins like that.
    void SetFile(const QString& path, const QByteArray& bytes) { replaced_[path] = bytes; }
    /// Serves it as a new version, which the application sees at its next start.
    void Publish();

    AJLinkerMeta meta;
    AJLinkerOutputBase base;
    AJGridAssetJSON grid;

private:
    using Assets = std::map<QString, QByteArray>;

    /// Package 0 is the bin; the others are the chapters.
    QString Address(int package, const QString& version) const;
    QString Root() const { return "Assets/Bundles/" + bookId_ + u'/'; }

    Journey& journey_;
    const QString bookId_;
    std::vector<Assets> packages_;
    Assets replaced_;
};

} // namespace fablewick
