import Fablewick

// A page whose "Rows" come from the server, with a "Spinner" for the wait and an "EmptyState".
Ground {
    id: page
    property alias emptyKey: empty.key
    // The room kept free below the list.
    property int footerHeight
    property alias key: header.key

    ScrollList {
        name: "List"
        insets: [0, Theme.topBarHeight, 0, page.footerHeight]
        padding: [16, 16, 16, 16]
        pin: Node.Stretch
        Node {
            name: "Rows"
            fitHeight: true
            VerticalLayout {
                fill: true
                spacing: 12
            }
        }
        EmptyState {
            id: empty
            active: false
        }
        Node {
            name: "Spinner"
            size: "0x120"
            Spinner {
                name: "Wheel"
            }
        }
    }
    PageHeader {
        id: header
    }
}
