import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 0]
        pin: Node.Stretch
        Node {
            size: "0x230"
            Icon {
                borderColor: Theme.goldDeep
                borderWidth: 2
                fit: Picture.Cover
                name: "Poster"
                pin: Node.Left
                radius: Theme.radius
                size: "138x230"
            }
            Title {
                align: Qt.AlignLeft | Qt.AlignVCenter
                insets: [158, 0, 0, 126]
                name: "Name"
                overGround: true
                overflow: Label.Elide
                pin: Node.Stretch
            }
            Body {
                align: Qt.AlignLeft | Qt.AlignTop
                color: Theme.mist
                fontSize: 19
                insets: [158, 108, 0, 38]
                name: "Description"
                overflow: Label.Elide
                pin: Node.Stretch
            }
            Caption {
                align: Qt.AlignLeft | Qt.AlignVCenter
                at: "158,0"
                bold: true
                color: Theme.gold
                name: "Genre"
                pin: Node.BottomLeft
                size: "210x32"
            }
            Icon {
                at: "-42,0"
                name: "Flag"
                pin: Node.BottomRight
            }
            Caption {
                name: "Language"
                overGround: true
                pin: Node.BottomRight
                size: "38x32"
                wrap: false
            }
        }
        Ornament {
            size: "0x24"
        }
        Node {
            fitHeight: true
            name: "Chapters"
            VerticalLayout {
                fill: true
                spacing: 12
            }
        }
        PrimaryButton {
            handler: "AddChapter"
            key: "chat_add_chapter"
            name: "AddChapterButton"
        }
    }
    PageHeader {
        backHandler: "Back"
        key: "chat_own_story"
        IconButton {
            at: "-14,0"
            handler: "OpenMenu"
            icon: "icons/more"
            key: "chat_story_actions"
            name: "MenuButton"
            pin: Node.Right
        }
    }
}
