import Fablewick

// A vertical list that scrolls. Its children go into "Content", at its full width.
ScrollArea {
    default property alias content: content.data
    property alias padding: column.padding
    property alias spacing: column.spacing

    Node {
        id: content
        fitHeight: true
        name: "Content"
        pin: Node.TopStretch
        VerticalLayout {
            id: column
            align: Qt.AlignHCenter
            fill: true
            padding: [Theme.margin, Theme.gap, Theme.margin, Theme.gapLarge]
            spacing: 12
        }
    }
}
