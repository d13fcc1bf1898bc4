import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        padding: [22, Theme.gap, 22, Theme.gapLarge]
        pin: Node.Stretch
    }
    PageHeader {
        key: "chat_author_page_title"
        IconButton {
            active: false
            at: "-14,0"
            handler: "OpenMenu"
            icon: "icons/more"
            key: "chat_page_more"
            name: "MoreButton"
            pin: Node.Right
        }
    }
}
