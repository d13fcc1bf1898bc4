import Fablewick

// One line of a list of actions, on a dark card.
Button {
    property alias icon: mark.source
    property alias key: label.key

    size: "0x52"
    Picture {
        blocksPointer: false
        color: Theme.hairline
        pin: Node.TopStretch
        size: "0x1"
    }
    Icon {
        id: mark
        at: "12,0"
        color: Theme.light
        pin: Node.Left
        size: "24x24"
    }
    Caption {
        id: label
        align: Qt.AlignLeft | Qt.AlignVCenter
        color: Theme.light
        fontSize: Theme.controlSize
        insets: [52, 0, 8, 0]
        name: "Text"
        pin: Node.Stretch
    }
}
