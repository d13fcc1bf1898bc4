#pragma once

#include "story/model/BookLoadData.h"

namespace fablewick {

/// Decides in which version each chapter up to the one being opened is fetched. That one comes in the
/// catalogue's version unless it is being continued. An earlier one is needed only for its pictures and
/// sounds, and stays in its cached version for as long as its entry in the asset grid is the same.
struct ChapterVersionRule {
    struct Choice {
        /// Empty stands for the catalogue's.
        QString version;
        /// The saved version and grid entry are to follow.
        bool update = false;
    };

    /// Also grows the book's saved grid to the length of the new one.
    Choice Choose(BookLoadData& book, int chapterN) const;
    /// Notes that the chapter's package has arrived.
    void Record(BookLoadData& book, int chapterN, const Choice& choice) const;

    int openedChapterN = 1;
    bool continueChapter = false;
    /// A tester always sees the latest.
    bool tester = false;
    QString catalogueVersion;
    AJGridAssetJSON grid;
};

} // namespace fablewick
