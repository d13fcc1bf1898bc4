import Fablewick

Dialog {
    closeHandler: "CloseInformationWindowBySmallButton"
    spacing: Theme.margin

    Body {
        fitHeight: true
        maxSize: "0x440"
        minSize: "0x72"
        name: "Text"
        rich: true
    }
    PrimaryButton {
        handler: "CloseInformationWindowByBigButton"
        name: "CloseButtonBig"
    }
}
