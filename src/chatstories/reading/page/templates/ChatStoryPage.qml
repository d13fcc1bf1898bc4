import Fablewick

Ground {
    ScrollList {
        insets: [0, Theme.topBarHeight, 0, 92]
        pin: Node.Stretch
        spacing: Theme.gap
        Node {
            size: "0x320"
            Picture {
                name: "Poster"
                fit: Picture.Cover
                pin: Node.Left
                radius: Theme.radius
                size: "192x320"
                Picture {
                    borderColor: Theme.goldDeep
                    borderWidth: 1.5
                    pin: Node.Stretch
                    radius: Theme.radius
                }
                Badge {
                    name: "AdultMark"
                    active: false
                    at: "10,-10"
                    color: Theme.danger
                    key: "chat_page_adult_mark"
                    pin: Node.TopLeft
                    textColor: Theme.light
                }
            }
            Node {
                insets: [212, 0, 0, 0]
                pin: Node.Stretch
                VerticalLayout {
                    align: Qt.AlignLeft | Qt.AlignVCenter
                    fill: true
                    spacing: 12
                }
                Badge {
                    name: "Genre"
                    active: false
                }
                Title {
                    name: "StoryName"
                    align: Qt.AlignLeft | Qt.AlignTop
                    fitHeight: true
                    lineSpacing: 1.15
                    maxSize: "0x166"
                    overGround: true
                    overflow: Label.Elide
                }
                Button {
                    name: "AuthorButton"
                    handler: "OpenAuthorPage"
                    size: "0x52"
                    ChatUserPhoto {
                        pin: Node.Left
                    }
                    Caption {
                        name: "AuthorName"
                        align: Qt.AlignLeft | Qt.AlignVCenter
                        bold: true
                        color: Theme.gold
                        insets: [56, 0, 0, 0]
                        overflow: Label.Elide
                        pin: Node.Stretch
                    }
                }
                Caption {
                    name: "Status"
                    align: Qt.AlignLeft | Qt.AlignVCenter
                    overGround: true
                    overflow: Label.Elide
                    size: "0x26"
                }
            }
        }
        Card {
            size: "0x60"
            HorizontalLayout {
                align: Qt.AlignCenter
                padding: [20, 0, 8, 0]
            }
            ChatCounter {
                name: "LikeButton"
                flex: 1
                handler: "SetLike"
                icon: "icons/heart"
                interactable: false
                key: "chat_page_like"
            }
            ChatCounter {
                name: "CommentsButton"
                flex: 1
                handler: "OpenComments"
                icon: "icons/comment"
                interactable: false
                key: "chat_comments_title"
            }
            Node {
                name: "Viewers"
                flex: 1
                size: "0x44"
                Icon {
                    at: "8,0"
                    color: Theme.mist
                    pin: Node.Left
                    size: "26x26"
                    source: "icons/eye"
                }
                Caption {
                    name: "Count"
                    align: Qt.AlignLeft | Qt.AlignVCenter
                    bold: true
                    insets: [42, 0, 0, 0]
                    overGround: true
                    pin: Node.Stretch
                    wrap: false
                }
            }
        }
        Body {
            name: "Description"
            align: Qt.AlignLeft | Qt.AlignTop
            fitHeight: true
            fontSize: 19
            overGround: true
        }
        Card {
            size: "0x64"
            Caption {
                align: Qt.AlignLeft | Qt.AlignVCenter
                color: Theme.light
                insets: [20, 0, 104, 0]
                key: "chat_page_reading_list"
                pin: Node.Stretch
            }
            Switch {
                name: "ReadingToggle"
                at: "-14,0"
                handler: "ToggleReading"
                key: "chat_page_reading_list"
                pin: Node.Right
            }
        }
    }
    Picture {
        color: Theme.night
        colorEnd: Theme.ink
        pin: Node.BottomStretch
        size: "0x92"
        HorizontalLayout {
            align: Qt.AlignCenter
            padding: [Theme.margin, 0, Theme.margin, 0]
            spacing: 12
        }
        SecondaryButton {
            name: "ChaptersButton"
            flex: 1
            fontSize: Theme.captionSize
            handler: "OpenChapterList"
            icon: "icons/book"
            size: "0x60"
        }
        PrimaryButton {
            name: "ReadButton"
            flex: 1
            handler: "Read"
            interactable: false
            size: "0x60"
            Spinner {
                color: Theme.text
                size: "36x36"
            }
        }
    }
    PageHeader {
        key: "chat_page_title"
        IconButton {
            name: "MenuButton"
            at: "-14,0"
            handler: "OpenMenu"
            icon: "icons/more"
            key: "chat_page_more"
            pin: Node.Right
        }
    }
    Dialog {
        name: "AgeGate"
        active: false
        Title {
            fitHeight: true
            key: "chat_page_adult_title"
        }
        Ornament {
        }
        Body {
            fitHeight: true
            key: "chat_page_adult_text"
        }
        ButtonRow {
            SecondaryButton {
                name: "CancelButton"
                flex: 1
                handler: "XBack"
                key: "ControlBack"
                size: "0x60"
            }
            PrimaryButton {
                name: "ConfirmButton"
                flex: 1
                handler: "XRead"
                key: "story_read"
                size: "0x60"
            }
        }
    }
}
