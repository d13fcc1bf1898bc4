import Fablewick

Picture {
    property alias icon: mark.source

    blocksPointer: false
    color: Theme.plum
    fitWidth: true
    radius: 22
    size: "0x44"

    HorizontalLayout {
        align: Qt.AlignCenter
        padding: [10, 0, 14, 0]
        spacing: 6
    }
    Icon {
        id: mark
    }
    Caption {
        bold: true
        color: Theme.light
        fitWidth: true
        fontSize: Theme.controlSize
        name: "Count"
        size: "0x30"
        wrap: false
    }
}
