#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// The window before reading, and the only road from a book to its next chapter: it checks the internet,
/// takes what is due and loads the packages. Opened hidden, it is that road alone.
class PreBookUIController : public Component {
    Q_OBJECT

public:
    explicit PreBookUIController(GameController& gc) : GC(gc) {}

    void Init() {}
    /// The ratio is the screen's shape against 9:16.
    void Adapt(float ratio);

    /// With `languageTold`, the page that the road starts from has said that the book opens in English.
    void Open(const QString& bookId, bool hideMode = false, bool languageTold = false);
    Q_INVOKABLE void Close();
    void CloseByCode();
    void Reload();
    bool isOpened() const { return OpenedState; }

    Q_INVOKABLE void PlayHandler();
    Q_INVOKABLE void ContinueHandler() { ContinueHandler(false); }
    void ContinueHandler(bool withoutInternetCheck);
    void ContinueHandler(float delay) { LoadBook(true, delay); }
    Q_INVOKABLE void RestartBook();
    Q_INVOKABLE void UnlockForDiamondsHandler();
    Q_INVOKABLE void GetAccessHandler();

    void LoadNextChapter(bool alreadyPaid);
    void LoadBook(bool continueChapter, float delay = 0);
    void DownloadErrorHandler(const QString& error);
    /// Opens the book only to show its offer.
    void OpenOfferWindowFromSlider(const QString& bookId);
    bool IsFDPActive(const QString& bookId) const;

    /// The book that every handler works on. It outlasts the window's closing.
    QString CurrentBook;
    QString LastOpenedBook;

private:
    void CheckInternetThen(Action onSuccess);
    void ReportOffline();
    void UnlockAndStart();
    /// Keeps only an unlock that was paid for.
    void ForgetProgress();
    void MarkUnlocked();
    void OfferShop(const QString& textKey, bool diamonds);
    void NoteLanguageTold();
    void WarnAboutLanguage();
    void LoadAfterSponsor(bool firstChapter);
    void LoadBookPackages(bool continueChapter);
    void LoadChapterPackages(bool continueChapter);
    void OpenLoadedBook(bool continueChapter);
    void OpenBookNow(bool continueChapter);
    void ShowProgress(float percent);

    GameController& GC;
    View RootGO{"PreBookWindow", Layer::MenuWindows, this};
    bool OpenedState = false;
    /// The player has just read on a page that the book opens in English, so its first chapter does not say
    /// it again.
    bool languageTold_ = false;
    /// An internet check that a button started is running.
    bool WaitingState = false;
    int loadsStarted_ = 0;
    /// Frame time before which a loaded book waits to open.
    double openAt_ = 0;
    RoutineHandle opening_;
};

} // namespace fablewick
