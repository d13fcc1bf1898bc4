import Fablewick

Dialog {
    closeHandler: "CloseReduceWaitingLimitWindow"
    Picture {
        size: "0x150"
        source: "vip/keys"
        fit: Picture.Cover
        radius: Theme.radius
    }
    Body {
        name: "Text"
        fitHeight: true
    }
    PrimaryButton {
        name: "HandlerButton"
        key: "ReduceWaitingLimitButton"
        handler: "BuyTicketsFromReduceWaitingWindow"
    }
}
