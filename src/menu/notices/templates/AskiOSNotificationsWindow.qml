import Fablewick

Dialog {
    Icon {
        color: Theme.dusk
        size: "0x64"
        source: "icons/bell"
    }
    Body {
        fitHeight: true
        name: "Text"
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "iOSAskNotificationCancelHandler"
            key: "AskWindowNoButton"
            name: "CancelButton"
        }
        PrimaryButton {
            flex: 1
            handler: "iOSAskNotificationConfirmHandler"
            key: "AskWindowYesButton"
            name: "ConfirmButton"
        }
    }
}
