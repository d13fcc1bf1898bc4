import Fablewick

Dialog {
    closeHandler: "Close"
    spacing: 12
    Title {
        fitHeight: true
        key: "SettingsTitle"
    }
    SettingsRow {
        icon: "icons/sound"
        key: "SettingsSound"
        switchHandler: "SwitchSoundHandler"
        switchName: "SoundSwithcer"
    }
    SettingsRow {
        icon: "icons/music"
        key: "SettingsMusic"
        switchHandler: "SwitchMusicHandler"
        switchName: "MusicSwithcer"
    }
    PrimaryButton {
        handler: "Save"
        key: "SettingsAcceptButton"
        name: "AcceptButton"
    }
    Ornament {
    }
    SecondaryButton {
        fontSize: Theme.captionSize
        handler: "TesterCleanCacheHandler"
        key: "SettingsCleanCacheButton"
        name: "CleanCache"
        size: "0x48"
    }
    TextButton {
        handler: "TesterCleanProgressHandler"
        key: "SettingsCleanProgressButton"
        name: "ClearProgress"
        size: "0x40"
        textColor: Theme.danger
    }
    Node {
        fitHeight: true
        name: "TestersBlock"
        VerticalLayout {
            fill: true
            spacing: 6
        }
        ButtonRow {
            size: "0x52"
            SecondaryButton {
                flex: 1
                fontSize: Theme.smallSize
                handler: "TesterSwitchDBGMode"
                name: "SwitchDBG"
                size: "0x48"
            }
            SecondaryButton {
                flex: 1
                fontSize: Theme.smallSize
                handler: "TesterCleanLastBook"
                key: "SettingsTesterCleanBook"
                name: "CleanLastBook"
                size: "0x48"
            }
        }
        ButtonRow {
            size: "0x52"
            TextBox {
                centered: true
                flex: 1
                key: "SettingsTesterChapter"
                name: "TesterChapterNInput"
                size: "0x52"
            }
            SecondaryButton {
                flex: 1
                fontSize: Theme.smallSize
                handler: "TesterMoveChapter"
                key: "SettingsTesterMoveChapter"
                name: "MoveChapter"
                size: "0x48"
            }
        }
        // Forgets every preference at once, without the cloud, and starts the application again.
        SecondaryButton {
            fontSize: Theme.smallSize
            handler: "TesterStartNewGame"
            key: "SettingsTesterNewGame"
            name: "StartNewGame"
            size: "0x48"
        }
        Caption {
            fontSize: Theme.smallSize
            name: "TesterResultLabel"
            size: "0x20"
        }
    }
}
