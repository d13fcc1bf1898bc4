import Fablewick

Ground {
    Spinner {
    }
    EmptyState {
        active: false
        key: "chat_library_empty"
    }
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        padding: [22, Theme.gap, 22, Theme.gapLarge]
        pin: Node.Stretch
        Node {
            fitHeight: true
            name: "Posters"
            GridLayout {
                spacing: 14
            }
        }
    }
    PageHeader {
    }
}
