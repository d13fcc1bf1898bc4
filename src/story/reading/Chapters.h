#pragma once

#include <QString>

namespace fablewick {

struct Reading;

/// A chapter's start, end and advance, and what analytics is told of them.
class Chapters {
public:
    /// No later chapter is ever loaded.
    static constexpr int Limit = 12;

    explicit Chapters(Reading& reading) : R(reading) {}

    int GetActualChapterN(const QString& bookId);
    /// A book is opened at its saved point. A chapter of another book is reported as not completed.
    void Open();
    void Start();
    /// Goes back to the chapter's start; false when that was never stored.
    bool Restart();
    /// Shows the end window, once for each opening.
    void End(bool endOfBook);
    bool HasEnded() const { return CurrentChapterHasBeenFinished; }
    void IncCurrentChapter();
    void FinishCurrentChapter();
    void FinishBook();

    void NoteTime(float seconds);
    void NoteCurrencyChange(const QString& variable, int change);

private:
    Reading& R;
    bool CurrentChapterHasBeenFinished = false;
};

} // namespace fablewick
