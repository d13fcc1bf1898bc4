import Fablewick

Ground {
    name: "AvatarGallery"
    PageHeader {
        key: "chat_gallery"
    }
    Node {
        at: "0,-76"
        pin: Node.TopStretch
        size: "0x56"
        HorizontalLayout {
        }
        Button {
            name: "TabButton0"
            argument: 0
            flex: 1
            handler: "OpenTab"
            size: "0x56"
            Caption {
                name: "Text"
                bold: true
                fontSize: Theme.controlSize
                key: "chat_avatars_common"
                pin: Node.Stretch
                ThembleItem {
                }
            }
            Picture {
                name: "Line"
                color: Theme.gold
                pin: Node.BottomStretch
                size: "-40x3"
            }
        }
        Button {
            name: "TabButton1"
            argument: 1
            flex: 1
            handler: "OpenTab"
            size: "0x56"
            Caption {
                name: "Text"
                bold: true
                fontSize: Theme.controlSize
                key: "chat_avatars_stories"
                pin: Node.Stretch
                ThembleItem {
                }
            }
            Picture {
                name: "Line"
                color: Theme.gold
                pin: Node.BottomStretch
                size: "-40x3"
            }
        }
    }
    ScrollList {
        name: "Tab0"
        insets: [0, 136, 0, 0]
        pin: Node.Stretch
        EmptyState {
            key: "chat_no_avatars"
        }
        Node {
            name: "Grid"
            fitHeight: true
            GridLayout {
                spacing: 10
            }
        }
    }
    ScrollList {
        name: "Tab1"
        insets: [0, 136, 0, 0]
        pin: Node.Stretch
        EmptyState {
            key: "chat_no_avatars"
        }
    }
    Node {
        name: "StoryPattern"
        active: false
        fitHeight: true
        VerticalLayout {
            fill: true
            spacing: Theme.gapSmall
        }
        Title {
            name: "StoryTitle"
            align: Qt.AlignLeft | Qt.AlignVCenter
            fontSize: Theme.headingSize
            overGround: true
            overflow: Label.Elide
            size: "0x40"
        }
        Node {
            name: "Grid"
            fitHeight: true
            GridLayout {
                spacing: 10
            }
        }
    }
}
