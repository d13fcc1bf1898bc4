import Fablewick

Node {
    fitHeight: true
    VerticalLayout {
        fill: true
        spacing: 14
    }
    Node {
        size: "0x96"
        Card {
            pin: Node.Left
            radius: 48
            size: "96x96"
            Icon {
                color: Theme.mist
                size: "48x48"
                source: "icons/user"
            }
            Picture {
                fit: Picture.Cover
                name: "Photo"
                pin: Node.Stretch
                radius: 48
            }
            Picture {
                borderColor: Theme.goldDeep
                borderWidth: 2
                pin: Node.Stretch
                radius: 48
            }
        }
        Title {
            align: Qt.AlignLeft | Qt.AlignVCenter
            insets: [114, 0, 0, 0]
            name: "Name"
            overGround: true
            overflow: Label.Elide
            pin: Node.Stretch
        }
    }
    Body {
        active: false
        align: Qt.AlignLeft | Qt.AlignTop
        fitHeight: true
        fontSize: 19
        name: "Description"
        overGround: true
    }
    Button {
        active: false
        handler: "OpenSocialRef"
        name: "LinkButton"
        size: "0x30"
        Icon {
            color: Theme.gold
            pin: Node.Left
            size: "20x20"
            source: "icons/share"
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            color: Theme.gold
            insets: [30, 0, 0, 0]
            name: "Text"
            overflow: Label.Elide
            pin: Node.Stretch
            wrap: false
        }
    }
    Card {
        size: "0x80"
        HorizontalLayout {
            align: Qt.AlignCenter
            padding: [8, 0, 8, 0]
        }
        Node {
            flex: 1
            name: "Stories"
            size: "0x64"
            Title {
                fontSize: Theme.headingSize
                name: "Count"
                overGround: true
                pin: Node.TopStretch
                size: "0x38"
                text: "–"
            }
            Caption {
                fontSize: Theme.smallSize
                key: "chat_author_stories"
                name: "Label"
                overGround: true
                pin: Node.BottomStretch
                size: "0x26"
                wrap: false
            }
        }
        Node {
            flex: 1
            name: "Likes"
            size: "0x64"
            Title {
                fontSize: Theme.headingSize
                name: "Count"
                overGround: true
                pin: Node.TopStretch
                size: "0x38"
                text: "–"
            }
            Caption {
                fontSize: Theme.smallSize
                key: "chat_author_likes"
                name: "Label"
                overGround: true
                pin: Node.BottomStretch
                size: "0x26"
                wrap: false
            }
        }
        Node {
            flex: 1
            name: "Followers"
            size: "0x64"
            Title {
                fontSize: Theme.headingSize
                name: "Count"
                overGround: true
                pin: Node.TopStretch
                size: "0x38"
                text: "–"
            }
            Caption {
                fontSize: Theme.smallSize
                key: "chat_author_followers"
                name: "Label"
                overGround: true
                pin: Node.BottomStretch
                size: "0x26"
                wrap: false
            }
        }
        Node {
            flex: 1
            name: "Following"
            size: "0x64"
            Title {
                fontSize: Theme.headingSize
                name: "Count"
                overGround: true
                pin: Node.TopStretch
                size: "0x38"
                text: "–"
            }
            Caption {
                fontSize: Theme.smallSize
                key: "chat_author_following"
                name: "Label"
                overGround: true
                pin: Node.BottomStretch
                size: "0x26"
                wrap: false
            }
        }
    }
    ButtonRow {
        PrimaryButton {
            active: false
            flex: 3
            handler: "OnNewStory"
            key: "chat_author_new_story"
            name: "NewStoryButton"
            size: "0x60"
        }
        SecondaryButton {
            active: false
            flex: 2
            handler: "OnEdit"
            interactable: false
            key: "chat_author_about"
            name: "EditButton"
            size: "0x60"
        }
        PrimaryButton {
            active: false
            flex: 1
            handler: "OnSub"
            key: "chat_author_follow"
            name: "SubButton"
            size: "0x60"
        }
        SecondaryButton {
            active: false
            flex: 1
            handler: "OnUnsub"
            key: "chat_author_unfollow"
            name: "UnsubButton"
            size: "0x60"
        }
    }
    EmptyState {
        active: false
        key: "chat_library_empty"
    }
    Node {
        active: false
        fitHeight: true
        name: "AuthorPosters"
        GridLayout {
            spacing: 14
        }
    }
}
