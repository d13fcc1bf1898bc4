import Fablewick

LoadingScreen {
    Plate {
        at: "0,140"
        fitHeight: true
        name: "FreeVersionBanner"
        pin: Node.Bottom
        size: "440x0"
        VerticalLayout {
            fill: true
            padding: [24, 20, 24, 24]
            spacing: Theme.gap
        }
        Node {
            name: "Phrase"
            size: "0x84"
            Body {
                key: "SeparateVersionAdText"
                name: "Text"
                pin: Node.Stretch
            }
        }
        PrimaryButton {
            handler: "SeparateVersion_OpenFreeVersionPage"
            key: "SeparateVersionAdButtonText"
            name: "Button"
        }
    }
}
