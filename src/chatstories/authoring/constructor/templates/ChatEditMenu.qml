import Fablewick

Picture {
    name: "EditMenu"
    active: false
    color: Theme.plumLight
    colorEnd: Theme.plum
    pin: Node.BottomStretch
    size: "0x96"
    Node {
        name: "TextEdit"
        pin: Node.Stretch
        insets: [8, 0, 8, 0]
        HorizontalLayout {
            align: Qt.AlignCenter
        }
        ChatEditAction {
            name: "EditButton"
            handler: "OpenReplicaEditor"
            icon: "icons/edit"
            key: "chat_edit"
        }
        ChatEditAction {
            name: "AboveButton"
            handler: "AddAbove"
            icon: "icons/down"
            turn: 180
            key: "chat_text_above"
        }
        ChatEditAction {
            name: "BelowButton"
            handler: "AddBelow"
            icon: "icons/down"
            key: "chat_text_below"
        }
        ChatEditAction {
            name: "RemoveButton"
            handler: "RemoveSelectedReplica"
            icon: "icons/trash"
            key: "chat_delete"
            tint: Theme.rose
        }
        ChatEditAction {
            name: "CloseButton"
            handler: "Unselect"
            icon: "icons/close"
            key: "chat_cancel"
            tint: Theme.mist
        }
    }
    Node {
        name: "ImageEdit"
        active: false
        pin: Node.Stretch
        insets: [8, 0, 8, 0]
        HorizontalLayout {
            align: Qt.AlignCenter
        }
        ChatEditAction {
            name: "EditButton"
            handler: "OpenImageEditor"
            icon: "icons/edit"
            key: "chat_edit"
        }
        ChatEditAction {
            name: "AboveButton"
            handler: "AddImageAbove"
            icon: "icons/down"
            turn: 180
            key: "chat_picture_above"
        }
        ChatEditAction {
            name: "BelowButton"
            handler: "AddImageBelow"
            icon: "icons/down"
            key: "chat_picture_below"
        }
        ChatEditAction {
            name: "RemoveButton"
            handler: "RemoveSelectedReplica"
            icon: "icons/trash"
            key: "chat_delete"
            tint: Theme.rose
        }
        ChatEditAction {
            name: "CloseButton"
            handler: "Unselect"
            icon: "icons/close"
            key: "chat_cancel"
            tint: Theme.mist
        }
    }
}
