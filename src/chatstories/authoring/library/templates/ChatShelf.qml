import Fablewick

Node {
    size: "0x335"
    Card {
        insets: [23, 0, 23, 0]
        pin: Node.TopStretch
        size: "0x78"
        Picture {
            fit: Picture.Cover
            name: "TitleBG"
            pin: Node.Stretch
            radius: Theme.radius
        }
        Picture {
            borderColor: Theme.hairline
            borderWidth: 1
            color: "#7015101F"
            pin: Node.Stretch
            radius: Theme.radius
        }
        Title {
            align: Qt.AlignLeft | Qt.AlignVCenter
            insets: [18, 4, 130, 4]
            name: "Title"
            overGround: true
            pin: Node.Stretch
        }
        SecondaryButton {
            active: false
            at: "-14,0"
            fontSize: Theme.captionSize
            handler: "OpenAllStories"
            key: "chat_library_all"
            name: "AllButton"
            pin: Node.Right
            size: "104x44"
        }
    }
    Spinner {
        at: "0,-44"
    }
    EmptyState {
        active: false
        at: "0,-44"
        name: "Note"
    }
    ScrollArea {
        horizontal: true
        insets: [0, 90, 0, 0]
        name: "Posters"
        pin: Node.Stretch
        vertical: false
        Node {
            fitWidth: true
            name: "Content"
            pin: Node.LeftStretch
            HorizontalLayout {
                padding: [23, 0, 0, 0]
                spacing: 14
            }
            Node {
                name: "End"
                size: "9x245"
            }
        }
    }
}
