import Fablewick

Dialog {
    Icon {
        color: Theme.dusk
        size: "0x64"
        source: "icons/book"
    }
    Body {
        fitHeight: true
        key: "MFOBW_TopText"
        name: "TopText"
    }
    PrimaryButton {
        handler: "IOS_MFOBW_PasteButton"
        key: "MFOBW_PasteProgressButton"
        name: "PasteDataButton"
    }
    SecondaryButton {
        handler: "IOS_MFOBW_CloseButton"
        key: "MFOBW_CloseWindowButton"
        name: "CloseWindow"
    }
}
