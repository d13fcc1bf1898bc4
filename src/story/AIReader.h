#pragma once

#include "platform/loop/Component.h"

#include <QSet>

namespace fablewick {

class BookController;
struct StorySnapshot;

/// A tool for testing content: it plays an opened chapter through all of its branches, depth first, and
/// then advances and closes the book. The setting reader.automatic switches it on.
class AIReader : public Component {
public:
    AIReader(BookController& book, bool working, bool viewerMode)
        : BC(book), Working(working), ViewerMode(viewerMode) {}

    bool isActive() const { return Working; }

    void StartReading();
    /// Forgets the reading, and whatever it was about to do.
    void StopReading();
    /// A choice list (`simple`) or a condition has been reached, with that snapshot to come back from.
    void ChoiceHasBeenShownHandler(bool simple, const QString& rootAID,
                                   std::shared_ptr<const StorySnapshot> snapshot, int choicesCount);
    /// True when this reading has shown the line before.
    bool HasDFBeenShown(const QString& id);
    void DFHasBeenShownHandler();
    /// The branch has ended; goes back to the latest point with options left.
    void EndChapterOrFinishJumpHandler();
    /// Advances the chapter and closes the book, wherever the reading stands.
    void FinishChapter();

    /// The lines of the latest reading.
    const QSet<QString>& LinesRead() const { return AIDsWhichHaveBeenRead; }

protected:
    void Update(float deltaTime) override;

private:
    struct ChoicePoint {
        QString RootAID;
        std::shared_ptr<const StorySnapshot> Snapshot;
        int NextChoice = 0;
        int ChoicesCount = 0;
        bool Simple = false;
    };

    void Reach(const ChoicePoint& point);
    void PlayNextChoice();

    BookController& BC;
    float Timer = 0;
    /// The open points, outermost first. The last is the one being worked on.
    std::vector<ChoicePoint> Stack;
    const bool Working;
    const bool ViewerMode;
    QSet<QString> AIDsWhichHaveBeenRead;
    QSet<QString> PassedChoices;
    /// The walk is on its way from the last point's snapshot back to that point.
    bool replaying_ = false;
    RoutineHandle beforeOption_;
};

} // namespace fablewick
