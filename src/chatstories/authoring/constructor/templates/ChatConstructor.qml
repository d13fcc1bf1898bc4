import Fablewick

Ground {
    name: "Constructor"
    Node {
        name: "Canvas"
        pin: Node.Stretch
        insets: [0, 180, 0, 80]
    }
    EmptyState {
        name: "Hint"
        active: false
        key: "chat_empty_chapter"
        at: "0,20"
    }
    Picture {
        name: "Characters"
        color: Theme.night
        pin: Node.TopStretch
        at: "0,-76"
        size: "0x104"
        ScrollArea {
            name: "Row"
            horizontal: true
            vertical: false
            pin: Node.Stretch
            Node {
                name: "Content"
                pin: Node.LeftStretch
                fitWidth: true
                HorizontalLayout {
                    align: Qt.AlignVCenter
                    padding: [10, 0, 10, 0]
                    spacing: 6
                }
                ChatAddHero {
                    name: "AddMainButton"
                    argument: true
                    icon: "icons/crown"
                    key: "chat_main_hero"
                }
                ChatAddHero {
                    name: "AddHeroButton"
                    argument: false
                    icon: "icons/plus"
                    key: "chat_other_hero"
                }
            }
        }
        Picture {
            color: Theme.hairline
            pin: Node.BottomStretch
            size: "0x1"
        }
    }
    Picture {
        name: "Header"
        color: Theme.ink
        colorEnd: Theme.night
        pin: Node.TopStretch
        size: Qt.size(0, Theme.topBarHeight)
        IconButton {
            name: "BackButton"
            at: "14,0"
            pin: Node.Left
            handler: "OnBackKey"
            icon: "icons/back"
            key: "ControlBack"
        }
        Title {
            name: "Title"
            align: Qt.AlignLeft | Qt.AlignVCenter
            fontSize: Theme.captionSize
            insets: [74, 4, 186, 4]
            lineSpacing: 1.15
            overGround: true
            overflow: Label.Elide
            pin: Node.Stretch
        }
        IconButton {
            name: "TutorialButton"
            at: "-130,0"
            pin: Node.Right
            handler: "OpenTutorial"
            icon: "icons/info"
            key: "chat_tutorial"
        }
        IconButton {
            name: "ReadButton"
            at: "-72,0"
            pin: Node.Right
            handler: "OnRead"
            icon: "icons/eye"
            key: "chat_preview_chapter"
        }
        IconButton {
            name: "SaveButton"
            at: "-14,0"
            pin: Node.Right
            handler: "OnSave"
            icon: "icons/check"
            key: "chat_save"
            color: Theme.gold
            colorEnd: Theme.goldDeep
            iconColor: Theme.text
        }
    }
    Picture {
        name: "Compose"
        color: Theme.night
        pin: Node.BottomStretch
        size: "0x80"
        Picture {
            color: Theme.hairline
            pin: Node.TopStretch
            size: "0x1"
        }
        Picture {
            name: "SelectedHeroImage"
            at: "14,0"
            pin: Node.Left
            fit: Picture.Cover
            radius: 24
            size: "48x48"
        }
        Button {
            name: "WriteButton"
            handler: "OpenInputWindow"
            color: Theme.paper
            radius: 26
            pin: Node.Stretch
            insets: [74, 14, 74, 14]
            Caption {
                align: Qt.AlignLeft | Qt.AlignVCenter
                fontSize: Theme.controlSize
                insets: [20, 2, 16, 2]
                key: "chat_write_message"
                pin: Node.Stretch
            }
        }
        IconButton {
            name: "PictureButton"
            at: "-14,0"
            pin: Node.Right
            handler: "AddImage"
            icon: "icons/picture"
            key: "chat_add_picture"
        }
    }
}
