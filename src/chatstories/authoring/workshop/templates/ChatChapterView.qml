import Fablewick

Card {
    component Count: Icon {
        color: Theme.mist
        pin: Node.BottomLeft
        size: "22x22"
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            at: "28,0"
            name: "Text"
            overGround: true
            pin: Node.Left
            size: "44x24"
        }
    }

    fitHeight: true
    VerticalLayout {
        fill: true
    }
    Button {
        handler: "OnOpenMenu"
        name: "Summary"
        size: "0x92"
        Title {
            align: Qt.AlignLeft | Qt.AlignVCenter
            at: "18,-12"
            fontSize: Theme.headingSize
            name: "ChapterName"
            overGround: true
            pin: Node.TopLeft
            size: "220x34"
        }
        Badge {
            at: "-16,-15"
            name: "Status"
            pin: Node.TopRight
        }
        Count {
            at: "18,14"
            name: "Characters"
            source: "icons/user"
        }
        Count {
            at: "92,14"
            name: "Replicas"
            source: "icons/comment"
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            at: "176,13"
            name: "Date"
            overGround: true
            pin: Node.BottomLeft
            size: "220x24"
        }
        Icon {
            at: "-16,12"
            color: Theme.gold
            name: "Arrow"
            pin: Node.BottomRight
            size: "24x24"
            source: "icons/down"
        }
    }
    Node {
        active: false
        fitHeight: true
        name: "Menu"
        VerticalLayout {
            fill: true
            padding: [8, 0, 8, 8]
        }
        ChatAction {
            handler: "OnEdit"
            icon: "icons/edit"
            key: "chat_edit"
            name: "EditButton"
        }
        ChatAction {
            handler: "OnRead"
            icon: "icons/eye"
            key: "chat_read_chapter"
            name: "ReadButton"
        }
        ChatAction {
            handler: "OpenFeedback"
            icon: "icons/flag"
            key: "chat_show_remarks"
            name: "FeedbackButton"
        }
        ChatAction {
            handler: "Release"
            icon: "icons/send"
            key: "chat_send_to_moderation"
            name: "ReleaseButton"
        }
        ChatAction {
            handler: "PushBack"
            icon: "icons/restart"
            key: "chat_take_back"
            name: "PushBackButton"
        }
        ChatAction {
            handler: "OnDeleteChapter"
            icon: "icons/trash"
            key: "chat_delete"
            name: "DeleteButton"
        }
    }
}
