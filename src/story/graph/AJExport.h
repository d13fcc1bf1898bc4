#pragma once

#include "story/graph/AJObj.h"

#include <QStringList>

// The publisher's side of the formats: what a book's files are cut from. The reader uses none of it.
namespace fablewick {

struct AJPackage {
    QString Name;
    QString Description;
    bool IsDefaultPackage = false;
    std::vector<AJObj> Models;
};
BOOST_DESCRIBE_STRUCT(AJPackage, (), (Name, Description, IsDefaultPackage, Models))

/// An authoring tool's export of a whole project.
struct AJFile {
    std::vector<AJNamespace> GlobalVariables;
    std::vector<AJPackage> Packages;
};
BOOST_DESCRIBE_STRUCT(AJFile, (), (GlobalVariables, Packages))

struct AJChapterAsset {
    int ChapterN = 0;
    std::vector<QString> CharacterNames;
    std::vector<QString> CharacterIDs;
    std::vector<QString> LocationNames;
    std::vector<QString> LocationIDs;
};

/// Builds the rows of an asset grid, chapter by chapter. Start with AddChapter.
class AJAssetGridLinker {
public:
    void AddChapter() { current_ = {.ChapterN = current_.ChapterN + 1}; }

    void AddCharacter(const QString& name, const QString& aid) {
        AddedChs.append(name);
        current_.CharacterNames.push_back(name);
        current_.CharacterIDs.push_back(aid);
    }
    void AddLocation(const QString& name, const QString& aid) {
        AddedLocs.append(name);
        current_.LocationNames.push_back(name);
        current_.LocationIDs.push_back(aid);
    }

    /// Whether any chapter so far holds it.
    bool isChExist(const QString& name) const { return AddedChs.contains(name); }
    bool isLocExist(const QString& name) const { return AddedLocs.contains(name); }

    const AJChapterAsset& CurrentChapter() const { return current_; }

private:
    QStringList AddedChs;
    QStringList AddedLocs;
    AJChapterAsset current_;
};

} // namespace fablewick
