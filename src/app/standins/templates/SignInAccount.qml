import Fablewick

// One account that the network knows on this phone: its initials, its name and its address.
Button {
    id: account

    property alias color1: disk.color
    property alias initials: initials.text
    property alias key: label.key

    borderColor: "#DCD5E3"
    borderWidth: 1
    color: "#FFFFFF"
    radius: 18
    size: "0x76"

    ButtonScaleStates {
    }
    Picture {
        id: disk
        at: "16,0"
        blocksPointer: false
        pin: Node.Left
        radius: 24
        size: "48x48"
        Caption {
            id: initials
            bold: true
            color: "#FFFFFF"
            fontSize: Theme.controlSize
            name: "Initials"
            pin: Node.Stretch
            wrap: false
        }
    }
    Caption {
        id: label
        align: Qt.AlignLeft | Qt.AlignBottom
        bold: true
        color: Theme.text
        fontSize: Theme.controlSize
        insets: [78, 8, 16, 38]
        name: "Text"
        pin: Node.Stretch
        preferOneLine: true
    }
    Caption {
        align: Qt.AlignLeft | Qt.AlignTop
        color: Theme.textMuted
        fontSize: Theme.smallSize
        insets: [78, 42, 16, 8]
        name: "Address"
        overflow: Label.Elide
        pin: Node.Stretch
        wrap: false
    }
}
