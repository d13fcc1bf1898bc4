/*
 * Builds the list of a story's chapters and stores the reader's pick in the reading record. Init
 * makes one ChapterRow per chapter, and the record decides which rows are locked, selected or open
 * to a click. A click comes back through OnSelect, which updates and saves the record, runs the
 * caller's action and closes the screen.
 */
#include "chatstories/authoring/library/ChapterList.h"

#include "chatstories/ModuleC.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "economy/ModuleHelper.h"
#include "platform/scene/Label.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick::chat {
namespace {

constexpr qreal TallestList = 400;

class ChapterRow : public NodeComponent {
public:
    // With unlockedCount 3 and currentChapter 2, rows 1 and 3 take clicks, row 2 is marked and row
    // 4 shows the lock. A locked or selected row gets no click handler at all.
    void Init(bool unlocked, bool selected, int chapterNumber, Callback<int> onSelect) {
        Host().SetName("Chapter" + QString::number(chapterNumber));
        Host().Require("Lock")->SetActive(!unlocked);
        Host().Require("Selection")->SetActive(selected);
        auto& text = *Host().Require<Label>("Text");
        text.SetText(Localiz::G("chat_chapter", {chapterNumber}));
        text.SetColor(selected ? selectedColor : unlocked ? unlockedColor : locedColor);
        if (unlocked && !selected)
            Host().OnClick(this, [onSelect, chapterNumber] { onSelect(chapterNumber); });
    }

private:
    static constexpr QColor selectedColor = Theme::gold;
    static constexpr QColor unlockedColor = Theme::text;
    static constexpr QColor locedColor = Theme::textMuted;
};

} // namespace

void ChapterList::Init(const std::vector<StoryModel::ChapterTableData>& chapters, int story, Action action) {
    storyId = story;
    onSelect = std::move(action);
    auto& list = Part<ScrollArea>("Chapters");
    list.Content().DestroyChildren();

    const ReadingStories* saved = module.Reading(storyId);
    // A story without a record falls back to the defaults of ReadingStories.
    const ReadingStories record = saved ? *saved : ReadingStories();
    const Node* current = nullptr;
    for (const StoryModel::ChapterTableData& chapter : chapters) {
        const int number = chapter.chapter_number;
        auto* row = Stage::Current().Open<ChapterRow>("ChatChapterChoice", list.Content());
        row->Init(number <= record.unlockedCount, number == record.currentChapter, number,
                  [this](int chosen) { OnSelect(chosen); });
        if (number == record.currentChapter)
            current = &row->Host();
    }
    // The content has to be laid out before its height can be read. Rows 250 high give a list of
    // 250, rows 900 high one of 400. The second rebuild applies that height before Reveal scrolls
    // to the current row.
    Node::RebuildLayouts();
    list.SetHeight(std::min(list.Content().Height(), TallestList));
    Node::RebuildLayouts();
    if (current)
        list.Reveal(*current);
}

void ChapterList::OnSelect(int chapterNumber) {
    // The record is looked up again, not kept from Init. Without one nothing is saved, yet the
    // action still runs.
    if (ReadingStories* record = module.Reading(storyId)) {
        // A bookmark left from the previous chapter would otherwise be carried into the chosen
        // one.
        record->bookmark = 0;
        record->currentChapter = chapterNumber;
        ModuleHelper::SaveImportantData();
    }
    Run(onSelect);
    Close();
}

} // namespace fablewick::chat
