import Fablewick

// A small pill that is as wide as its child "Text".
Picture {
    property alias key: label.key
    property alias textColor: label.color

    blocksPointer: false
    color: Theme.gold
    fitWidth: true
    radius: 14
    size: "0x28"

    HorizontalLayout {
        align: Qt.AlignCenter
        padding: [12, 0, 12, 1]
    }
    Caption {
        id: label
        bold: true
        color: Theme.text
        fitWidth: true
        fontSize: Theme.smallSize
        name: "Text"
        size: "0x24"
        wrap: false
    }
}
