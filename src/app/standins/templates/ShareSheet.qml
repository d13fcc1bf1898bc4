import Fablewick

PhoneSheet {
    key: "ShareSheetTitle"

    Caption {
        color: Theme.text
        fitHeight: true
        minSize: "0x90"
        name: "SharedText"
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "CloseShareSheet"
            key: "PurchaseSheetCancel"
            name: "CancelButton"
        }
        PrimaryButton {
            flex: 1
            handler: "CopyShared"
            key: "social_copy"
            name: "SendButton"
        }
    }
}
