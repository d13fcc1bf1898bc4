import Fablewick

Dialog {
    spacing: Theme.margin

    Body {
        fitHeight: true
        minSize: "0x72"
        name: "Text"
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "OnCancel"
            key: "chat_cancel"
            name: "CancelButton"
        }
        SecondaryButton {
            color: Theme.danger
            colorEnd: Qt.darker(Theme.danger, 1.3)
            flex: 1
            handler: "OnConfirm"
            key: "chat_delete"
            name: "ConfirmButton"
        }
    }
}
