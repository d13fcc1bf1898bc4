import Fablewick

Button {
    at: "0,-10"
    color: "#F2F1F4"
    fitHeight: true
    handler: "Dismiss"
    pin: Node.Top
    radius: 20
    size: "490x0"
    PopIn {
        fromScale: 0.9
    }
    VerticalLayout {
        fill: true
        padding: [20, 12, 20, 16]
        spacing: 3
    }
    Caption {
        align: Qt.AlignLeft
        fitHeight: true
        fontSize: Theme.smallSize
        key: "NotificationStandInHeader"
    }
    Caption {
        align: Qt.AlignLeft
        bold: true
        color: Theme.text
        fitHeight: true
        name: "Title"
    }
    Caption {
        align: Qt.AlignLeft
        color: Theme.text
        fitHeight: true
        name: "Text"
    }
}
