#pragma once

#include "core/state/model/SaveLoadData.h"
#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// The settings window. Its switches work on a copy, which only accepting saves.
class SettingsUIScreen : public Component {
    Q_OBJECT

public:
    explicit SettingsUIScreen(GameController& gc) : GC(gc) {}

    void Open();
    Q_INVOKABLE void Close();
    bool isOpened() const { return RootGO.IsOpen(); }

    Q_INVOKABLE void SwitchSoundHandler() { Flip(InternalSettings.SoundIsEnable); }
    Q_INVOKABLE void SwitchMusicHandler() { Flip(InternalSettings.MusicIsEnable); }
    Q_INVOKABLE void Save();
    Q_INVOKABLE void ConnectGameCenterHandler();

    // Open to every player, whatever their names say. Both end the run.
    Q_INVOKABLE void TesterCleanProgressHandler();
    Q_INVOKABLE void TesterCleanCacheHandler();

    // The testers' tools.
    Q_INVOKABLE void TesterSwitchDBGMode();
    Q_INVOKABLE void TesterMoveChapter();
    Q_INVOKABLE void TesterCleanLastBook();
    Q_INVOKABLE void TesterStartNewGame();
    void TesterSetResultLabel(const QString& text);

private:
    void Flip(bool& setting);
    void ShowSwitches();
    void StoreSettings();
    void ClearProgress();
    void ReportAndQuit(const QString& textKey);
    void ReopenBook(const QString& bookId);

    GameController& GC;
    View RootGO{"SettingsScreen", Layer::MenuWindows, this};
    SettingsData InternalSettings;
    RoutineHandle TesterResultTimer;
};

} // namespace fablewick
