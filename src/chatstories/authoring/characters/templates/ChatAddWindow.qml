import Fablewick

Dialog {
    name: "AddWindow"
    active: false
    closeHandler: "OnCancel"
    spacing: 12
    Title {
        name: "Title"
        size: "0x38"
    }
    Node {
        size: "0x112"
        Button {
            name: "AvatarButton"
            handler: "SelectAvatar"
            size: "112x112"
            LocalizedText {
                key: "chat_select_image"
            }
            Picture {
                name: "Image"
                borderColor: Theme.goldDeep
                borderWidth: 2
                fit: Picture.Cover
                pin: Node.Stretch
                radius: 56
            }
            Picture {
                at: "6,0"
                color: Theme.gold
                pin: Node.BottomRight
                radius: 20
                size: "40x40"
                Icon {
                    color: Theme.text
                    size: "22x22"
                    source: "icons/picture"
                }
            }
        }
    }
    TextBox {
        name: "Name"
        centered: true
        key: "chat_hero_name"
    }
    ButtonRow {
        SecondaryButton {
            name: "CancelButton"
            flex: 1
            handler: "OnCancel"
            key: "chat_cancel"
        }
        SecondaryButton {
            name: "DeleteButton"
            color: Theme.danger
            colorEnd: Qt.darker(Theme.danger, 1.3)
            flex: 1
            handler: "OnDelete"
            key: "chat_delete"
        }
        PrimaryButton {
            name: "OkButton"
            flex: 1
            handler: "OnOk"
            key: "chat_save"
        }
    }
    TextButton {
        name: "PutAsideButton"
        handler: "OnPutAside"
        key: "chat_put_hero_aside"
        size: "0x32"
    }
}
