/*
 * Chooses the version in which a chapter's package is fetched and, once it has arrived, notes that
 * version in the book's saved data. `Choose` comes first and may set or grow the saved grid, but
 * leaves the saved versions alone. Its result goes to `Record` after the package has arrived, so a
 * failed download leaves the old version in place.
 */
#include "story/packages/model/ChapterVersionRule.h"

#include "core/log/OwnDebug.h"
#include "platform/json/Json.h"

namespace fablewick {

namespace {

// Chapters count from 1 and the list from 0: with three entries, chapter 3 reads index 2 and
// chapter 4 gets an empty entry. `chapterN` must be at least 1.
AJGridAssetChapterJSON EntryOf(const AJGridAssetJSON& grid, int chapterN) {
    return chapterN <= std::ssize(grid.Chapters) ? grid.Chapters[chapterN - 1] : AJGridAssetChapterJSON();
}

} // namespace

ChapterVersionRule::Choice ChapterVersionRule::Choose(BookLoadData& book, int chapterN) const {
    const QString stored = book.GetChapterVersion(chapterN);
    OwnDebug::Log(Format("_loadChapterBundlesChain _cur_chapter_n = {0}, _last_chapter = {1}", chapterN,
                         openedChapterN));
    OwnDebug::Log("сохранённая версия = " + stored);
    // This comes before the comparison below, which needs a saved grid to compare with.
    book.IsAssetsGridV2Set() ? book.CheckAssetsGridV2Size(grid) : book.SetAssetsGridV2(grid);

    if (tester)
        return {catalogueVersion};
    // When a chapter is continued, the earlier ones keep their saved versions too, whatever the
    // catalogue says. One without a saved version yields an empty string, which stands for the
    // catalogue's.
    if (stored == catalogueVersion || (continueChapter && !book.GetChapterVersion(openedChapterN).isEmpty()))
        return {stored};
    OwnDebug::Log("сохранённая версия нерелевантна");
    if (chapterN == openedChapterN)
        return {catalogueVersion};

    OwnDebug::Log("некрайняя глава, поэтому сравниваем");
    OwnDebug::Log("текущая сетка ассетов " + Json::Write(book.AssetsGridV2));
    OwnDebug::Log("новая сетка ассетов " + Json::Write(grid));
    // With "7" saved and "9" in the catalogue, an unchanged entry keeps "7" and its cached
    // package; a changed one fetches "9" and asks for an update.
    if (book.isChapterGridsEqual(chapterN, EntryOf(grid, chapterN))) {
        OwnDebug::Log("сетка ассетов совпдает, поэтому берём сохранённую верисю");
        return {stored};
    }
    OwnDebug::Log("сетка ассетов не совпадает, поэтому берём релевантную");
    return {.version = catalogueVersion, .update = true};
}

void ChapterVersionRule::Record(BookLoadData& book, int chapterN, const Choice& choice) const {
    // Version and grid entry are replaced together, so that the next comparison is made against
    // the entry belonging to the saved version.
    if (choice.update)
        book.UpdateChapterVersionWithGrid(chapterN, choice.version, EntryOf(grid, chapterN));
    else if (book.GetChapterVersion(chapterN).isEmpty())
        book.SetChapterVersion(chapterN, choice.version);
}

} // namespace fablewick
