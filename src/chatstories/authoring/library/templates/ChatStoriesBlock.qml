import Fablewick

Node {
    pin: Node.TopStretch
    size: "0x320"
    LineTitle {
        key: "chat_library_block_title"
        source: "chat/library/ribbon"
    }
    Card {
        insets: [18, 56, 18, 12]
        pin: Node.Stretch
        Icon {
            at: "14,-14"
            pin: Node.TopLeft
            size: "176x150"
            source: "chat/library/talk"
        }
        Body {
            align: Qt.AlignLeft | Qt.AlignVCenter
            at: "0,-14"
            insets: [204, 0, 16, 0]
            key: "chat_library_block_text"
            overGround: true
            pin: Node.TopStretch
            size: "0x150"
        }
        ButtonRow {
            at: "0,16"
            insets: [16, 0, 16, 0]
            pin: Node.BottomStretch
            PrimaryButton {
                flex: 1
                handler: "OpenLibrary"
                key: "chat_library_title"
                name: "LibraryButton"
                size: "0x60"
            }
            SecondaryButton {
                flex: 1
                handler: "OpenMyStories"
                name: "MyStoriesButton"
                size: "0x60"
            }
        }
    }
}
