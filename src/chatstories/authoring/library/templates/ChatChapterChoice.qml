import Fablewick

Button {
    borderColor: "#66CB9234"
    borderWidth: 1
    color: Theme.paper
    radius: Theme.radius
    size: "0x56"
    Picture {
        blocksPointer: false
        color: Theme.plumLight
        name: "Selection"
        pin: Node.Stretch
        radius: Theme.radius
        Icon {
            at: "-18,0"
            color: Theme.gold
            pin: Node.Right
            size: "24x24"
            source: "icons/book"
        }
    }
    Body {
        align: Qt.AlignLeft | Qt.AlignVCenter
        insets: [18, 4, 56, 4]
        name: "Text"
        pin: Node.Stretch
    }
    Icon {
        at: "-18,0"
        color: Theme.textMuted
        name: "Lock"
        pin: Node.Right
        size: "24x24"
        source: "icons/lock"
    }
}
