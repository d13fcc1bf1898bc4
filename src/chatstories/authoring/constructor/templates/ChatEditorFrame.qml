import Fablewick

// Covers the constructor but for its characters, among whom the speaker can still be chosen.
Node {
    default property alias content: plate.data
    active: false
    pin: Node.Stretch
    Picture {
        color: Theme.shade
        pin: Node.TopStretch
        size: Qt.size(0, Theme.topBarHeight)
    }
    Picture {
        color: Theme.shade
        pin: Node.Stretch
        insets: [0, 180, 0, 0]
        Plate {
            id: plate
            at: "0,-16"
            fitHeight: true
            pin: Node.TopStretch
            size: "-32x0"
            VerticalLayout {
                align: Qt.AlignHCenter
                fill: true
                padding: [20, 16, 20, 20]
                spacing: 10
            }
            Caption {
                key: "chat_choose_speaker"
                size: "0x28"
            }
        }
    }
}
