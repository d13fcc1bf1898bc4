import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        padding: [22, Theme.gap, 22, Theme.gapLarge]
        pin: Node.Stretch
    }
    PageHeader {
        key: "chat_author_page_title"
    }
}
