import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        name: "Shelves"
        padding: [0, Theme.gap, 0, Theme.gapLarge]
        pin: Node.Stretch
        spacing: Theme.gap
    }
    PageHeader {
        key: "chat_library_title"
        IconButton {
            at: "-14,0"
            handler: "OpenSearch"
            icon: "icons/search"
            key: "chat_library_search"
            name: "SearchButton"
            pin: Node.Right
        }
    }
}
