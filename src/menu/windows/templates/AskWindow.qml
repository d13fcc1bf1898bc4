import Fablewick

Dialog {
    spacing: Theme.margin

    Body {
        fitHeight: true
        maxSize: "0x440"
        minSize: "0x72"
        name: "Text"
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "AskWindowNoHandler"
            name: "CancelButton"
        }
        PrimaryButton {
            flex: 1
            handler: "AskWindowYesHandler"
            name: "ConfirmButton"
        }
    }
}
