import Fablewick

// The heading of a line of the main menu.
Node {
    property alias key: label.key
    property alias source: ribbon.source

    name: "Title"
    pin: Node.TopStretch
    size: "0x48"
    Picture {
        id: ribbon
        at: "16,0"
        blocksPointer: false
        fit: Picture.Cover
        name: "Background"
        pin: Node.Left
        size: "400x40"
    }
    Title {
        id: label
        align: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: Theme.headingSize
        insets: [66, 4, 16, 6]
        lineSpacing: 1.1
        name: "Text"
        overGround: true
        pin: Node.Stretch
    }
}
