import Fablewick

Dialog {
    Icon {
        size: "0x96"
        source: "notices/crown"
    }
    Body {
        fitHeight: true
        key: "VIPChangesWindowText"
        name: "Text"
    }
    PrimaryButton {
        handler: "CloseVIPChangesWindowGO"
        key: "GDPRWindowAcceptButtonText"
        name: "AcceptButton"
    }
}
