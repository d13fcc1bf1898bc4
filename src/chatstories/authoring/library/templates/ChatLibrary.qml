import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        name: "Shelves"
        padding: [0, Theme.gap, 0, Theme.gapLarge]
        pin: Node.Stretch
        spacing: Theme.gap
        Node {
            active: false
            fitHeight: true
            name: "Nothing"
            VerticalLayout {
                fill: true
                padding: [44, 24, 44, 24]
                spacing: 14
            }
            Node {
                name: "Picture"
                size: "0x200"
                Icon {
                    pin: Node.Bottom
                    size: "150x120"
                    source: "decor/empty"
                }
            }
            Title {
                fontSize: Theme.headingSize
                key: "chat_library_none"
                name: "Title"
                overGround: true
                size: "0x64"
            }
            Caption {
                fontSize: Theme.controlSize
                key: "chat_library_none_text"
                name: "Text"
                overGround: true
                size: "0x84"
            }
        }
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
