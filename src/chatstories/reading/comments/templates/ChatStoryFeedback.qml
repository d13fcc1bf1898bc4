import Fablewick

Ground {
    ScrollList { insets: [0, Theme.topBarHeight, 0, 0]; pin: Node.Stretch }
    EmptyState { key: "chat_no_remarks" }
    PageHeader { key: "chat_show_remarks" }
}
