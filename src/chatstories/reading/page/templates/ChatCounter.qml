import Fablewick

// An "Icon" and a "Count" that can be tapped. The key gives the accessible name.
Button {
    property alias icon: mark.source
    property alias key: localized.key
    size: "96x44"
    ButtonScaleStates {
    }
    LocalizedText {
        id: localized
    }
    Icon {
        id: mark
        name: "Icon"
        at: "8,0"
        pin: Node.Left
        size: "26x26"
    }
    Caption {
        name: "Count"
        align: Qt.AlignLeft | Qt.AlignVCenter
        bold: true
        color: Theme.light
        insets: [42, 0, 0, 0]
        pin: Node.Stretch
        wrap: false
    }
}
