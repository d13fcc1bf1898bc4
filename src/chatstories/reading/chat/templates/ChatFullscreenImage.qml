import Fablewick

Button {
    color: Theme.ink
    handler: "FromFullscreen"
    pin: Node.Stretch
    LocalizedText {
        key: "ControlClose"
    }
    Icon {
        name: "Image"
        pin: Node.Stretch
        size: "0x0"
    }
}
