import Fablewick

// A sheet that the phone itself would show, with a badge that says it is a stand-in.
Dimmer {
    default property alias content: sheet.data
    property alias key: badge.key

    Picture {
        id: sheet
        at: "0,-24"
        color: "#F4F2F7"
        fitHeight: true
        pin: Node.BottomStretch
        radius: Theme.radiusLarge
        VerticalLayout {
            align: Qt.AlignHCenter
            fill: true
            padding: [28, 24, 28, 40]
            spacing: 10
        }
        Badge {
            id: badge
        }
    }
}
