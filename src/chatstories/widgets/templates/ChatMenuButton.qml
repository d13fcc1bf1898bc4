import Fablewick

Button {
    handler: "OnClick"
    size: "0x66"

    Picture {
        color: "#66CB9234"
        name: "Line"
        pin: Node.TopStretch
        size: "-48x1"
    }
    Caption {
        bold: true
        fontSize: Theme.controlSize
        insets: [16, 4, 16, 4]
        name: "Text"
        pin: Node.Stretch
        ThembleItem {
        }
    }
}
