import Fablewick

Node {
    at: "0,-218"
    pin: Node.TopStretch
    size: "0x235"
    LineTitle {
        key: "DatesBlockTitle"
        source: "genres/Dates"
    }
    EmptyState {
        at: "0,-24"
        key: "MenuLineIsEmpty"
    }
    ScrollArea {
        horizontal: true
        insets: [0, 52, 0, 7]
        name: "Dates"
        pin: Node.Stretch
        vertical: false
        Node {
            fitWidth: true
            name: "Content"
            pin: Node.LeftStretch
            HorizontalLayout {
                align: Qt.AlignVCenter
                padding: [18, 0, 18, 0]
                spacing: 16
            }
        }
    }
}
