import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        padding: [22, Theme.gap, 22, Theme.gapLarge]
        pin: Node.Stretch
        spacing: 20
        Node {
            fitHeight: true
            name: "Genres"
            GridLayout {
                align: Qt.AlignHCenter
                spacing: 14
            }
        }
        Node {
            fitHeight: true
            name: "Results"
            VerticalLayout {
                fill: true
            }
            Node {
                active: false
                name: "Spinner"
                size: "0x160"
                Spinner {
                    name: "Wheel"
                }
            }
            EmptyState {
                active: false
                key: "chat_library_nothing_found"
                name: "NothingFound"
            }
            Node {
                fitHeight: true
                name: "Posters"
                GridLayout {
                    spacing: 14
                }
            }
        }
    }
    PageHeader {
        TextBox {
            changeHandler: "OnSearch"
            insets: [76, 0, 22, 0]
            key: "chat_library_search"
            name: "SearchInput"
            pin: Node.MiddleStretch
            size: "0x52"
        }
    }
}
