import Fablewick

Node {
    name: "Tutorial"
    blocksPointer: true
    pin: Node.Stretch
    Picture {
        name: "Spotlight"
        borderColor: Theme.gold
        borderWidth: 3
        radius: 22
    }
    Plate {
        name: "Page"
        pin: Node.Bottom
        fitHeight: true
        size: "483x0"
        VerticalLayout {
            fill: true
            padding: [22, 14, 22, 14]
            spacing: 6
        }
        Body {
            name: "Text"
            align: Qt.AlignLeft | Qt.AlignTop
            fitHeight: true
            fontSize: Theme.captionSize
        }
        Node {
            size: "0x48"
            Caption {
                name: "Number"
                align: Qt.AlignLeft | Qt.AlignVCenter
                pin: Node.Left
                size: "100x40"
            }
            PrimaryButton {
                name: "NextButton"
                handler: "NextPage"
                key: "chat_next"
                pin: Node.Right
                size: "170x48"
            }
        }
    }
}
