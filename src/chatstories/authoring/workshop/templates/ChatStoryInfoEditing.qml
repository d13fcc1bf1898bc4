import Fablewick

Ground {
    component Field: Button {
        property alias key: label.key

        borderColor: Theme.hairline
        borderWidth: 1
        color: Theme.plumLight
        colorEnd: Theme.plum
        radius: Theme.radius
        size: "0x56"
        Caption {
            id: label
            align: Qt.AlignLeft | Qt.AlignVCenter
            at: "16,0"
            overGround: true
            pin: Node.Left
            size: "160x40"
        }
        Caption {
            align: Qt.AlignRight | Qt.AlignVCenter
            at: "-50,0"
            bold: true
            color: Theme.light
            fontSize: Theme.controlSize
            name: "Value"
            pin: Node.Right
            size: "220x40"
        }
        Icon {
            at: "-14,0"
            color: Theme.gold
            name: "Arrow"
            pin: Node.Right
            size: "24x24"
            source: "icons/down"
        }
    }

    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        pin: Node.Stretch
        Node {
            size: "0x250"
            Button {
                borderColor: Theme.goldDeep
                borderWidth: 2
                fit: Picture.Cover
                handler: "OpenExplorer"
                name: "Poster"
                radius: Theme.radius
                size: "150x250"
                LocalizedText {
                    key: "chat_change_poster"
                }
                IconButton {
                    at: "20,8"
                    handler: "OpenExplorer"
                    icon: "icons/picture"
                    key: "chat_change_poster"
                    name: "PosterButton"
                    pin: Node.BottomRight
                }
            }
        }
        TextBox {
            key: "chat_story_name"
            name: "NameInput"
        }
        TextBox {
            key: "chat_story_description"
            name: "DescriptionInput"
        }
        Field {
            handler: "OpenGenreSelection"
            key: "chat_story_genre"
            name: "GenreButton"
        }
        Field {
            handler: "OpenLanguages"
            key: "chat_story_language"
            name: "LanguageButton"
            Icon {
                at: "-92,0"
                name: "Flag"
                pin: Node.Right
            }
        }
        PrimaryButton {
            handler: "OnCreate"
            key: "chat_create"
            name: "CreateButton"
        }
        PrimaryButton {
            handler: "OnSave"
            key: "chat_save"
            name: "SaveButton"
        }
    }
    PageHeader {
        backHandler: "OnBack"
    }
}
