import Fablewick

WindowFrame {
    Title {
        fitHeight: true
        key: "chat_author_about"
    }
    Node {
        size: "0x80"
        Card {
            pin: Node.Left
            radius: 40
            size: "80x80"
            Icon {
                color: Theme.mist
                size: "40x40"
                source: "icons/user"
            }
            Picture {
                fit: Picture.Cover
                name: "Photo"
                pin: Node.Stretch
                radius: 40
            }
            Picture {
                borderColor: Theme.goldDeep
                borderWidth: 2
                pin: Node.Stretch
                radius: 40
            }
        }
        Title {
            align: Qt.AlignLeft | Qt.AlignVCenter
            fontSize: Theme.headingSize
            insets: [96, 0, 0, 0]
            name: "Name"
            overflow: Label.Elide
            pin: Node.Stretch
        }
    }
    TextBox {
        key: "chat_author_description_hint"
        multiLine: true
        name: "DescriptionInput"
        size: "0x132"
    }
    TextBox {
        key: "chat_author_link_hint"
        name: "LinkInput"
    }
    ButtonRow {
        SecondaryButton {
            flex: 1
            handler: "Later"
            key: "chat_author_later"
            name: "LaterButton"
            size: "0x60"
        }
        PrimaryButton {
            flex: 1
            handler: "UpdateAuthorDescription"
            key: "chat_save"
            name: "SaveButton"
            size: "0x60"
        }
    }
}
