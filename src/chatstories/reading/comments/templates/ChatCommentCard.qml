import Fablewick

// A writer's picture, name and text. Further children go below the text.
Card {
    fitHeight: true
    VerticalLayout {
        fill: true
        padding: [70, 12, 16, 4]
        spacing: 2
    }
    ChatUserPhoto {
        at: "14,-14"
        ignoreLayout: true
        pin: Node.TopLeft
    }
    Caption {
        name: "Name"
        align: Qt.AlignLeft | Qt.AlignVCenter
        bold: true
        color: Theme.gold
        overflow: Label.Elide
        size: "0x26"
        wrap: false
    }
    Caption {
        name: "Message"
        align: Qt.AlignLeft | Qt.AlignTop
        color: Theme.light
        fitHeight: true
        fontSize: 19
    }
}
