import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        padding: [22, Theme.gap, 22, Theme.gapLarge]
        pin: Node.Stretch
        Node {
            fitHeight: true
            name: "Author"
            VerticalLayout {
                fill: true
            }
        }
        Node {
            fitHeight: true
            name: "Posters"
            GridLayout {
                spacing: 14
            }
        }
        EmptyState {
            key: "chat_no_own_stories"
            name: "NoStories"
        }
    }
    PageHeader {
        key: "chat_workshop"
    }
}
