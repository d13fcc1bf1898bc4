import Fablewick

Node {
    pin: Node.Stretch

    Button {
        color: "#66000000"
        handler: "Close"
        name: "Background"
        pin: Node.Stretch
        LocalizedText {
            key: "ControlClose"
        }
    }
    Node {
        fitHeight: true
        name: "Menu"
        pin: Node.BottomStretch
        VerticalLayout {
            fill: true
            padding: [Theme.gap, 0, Theme.gap, Theme.gap]
            spacing: 10
        }
        Plate {
            fitHeight: true
            name: "Buttons"
            VerticalLayout {
                fill: true
                padding: [0, 4, 0, 4]
            }
        }
        SecondaryButton {
            handler: "Close"
            key: "chat_cancel"
            name: "CancelButton"
        }
    }
}
