#pragma once

#include "platform/base/Result.h"
#include "platform/loop/Component.h"
#include "reader/model/EChEmotion.h"

namespace fablewick {

class BookController;
class GameController;
class Node;
class UIBookInfo;
struct AJMetaCharacterData;
struct DialogChoice;

/// The go-between of the book controller and the reader screen. It lives for the whole run and builds a
/// new screen for each book.
class UIController : public Component {
    Q_OBJECT

public:
    explicit UIController(GameController& gc) : GC(gc) {}
    ~UIController() override;

    void Init(BookController* bookController) { DC = bookController; }

    /// Replaces the screen by one for the loaded book. Fails when the book's own template is unusable,
    /// and BookUI is then null.
    Status BuildUI(const QString& bookId);

    /// Texts are rich: whatever the player typed must come escaped (RichText::Escape). The name is plain.
    void ShowDialogueFragment(const QString& displayName, const AJMetaCharacterData& speaker,
                              EChEmotion emotion, const QString& text, bool choice);
    void ChangleLocation(const QString& locationId);

    /// The texts of the entries are plain.
    void BuildDialogEntries(std::shared_ptr<const DialogChoice> choice);
    void ClearDialogEntries();
    void UpdateTimer(int seconds);

    void SetCurrenciesValue(const std::vector<int>& values);
    void ShowIncreaseResourcesBlock(int resourceIndex, int change);
    void ShowAdditionalInfo(const QString& text);
    void ShowConsequencesBlock();
    void HideConsequencesBlock();

    void OpenTypeNameWindow();
    Q_INVOKABLE void ConfirmNameHandler();

    /// The screen of the book opened last; null before the first.
    UIBookInfo* BookUI = nullptr;

protected:
    void Update(float deltaTime) override;

private:
    GameController& GC;
    BookController* DC = nullptr;
    QPointer<Node> TypeNameWindowGO;
    float ConsequencesTimer = 0;
};

} // namespace fablewick
