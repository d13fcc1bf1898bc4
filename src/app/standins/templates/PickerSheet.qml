import Fablewick

PhoneSheet {
    key: "PickerBadge"

    Title {
        key: "PickerTitle"
        size: "0x40"
    }
    Node {
        size: "0x48"
        IconButton {
            argument: ".."
            handler: "Choose"
            icon: "icons/back"
            key: "PickerUp"
            name: "UpButton"
            pin: Node.Left
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            bold: true
            insets: [62, 0, 0, 0]
            name: "Folder"
            overflow: Label.Elide
            pin: Node.Stretch
            wrap: false
        }
    }
    Node {
        size: "0x340"
        ScrollList {
            name: "Files"
            padding: [0, 0, 0, 0]
            pin: Node.Stretch
            spacing: 4
        }
        EmptyState {
            key: "PickerEmpty"
            overGround: false
        }
    }
    SecondaryButton {
        handler: "Cancel"
        key: "chat_cancel"
        name: "CancelButton"
    }
    Button {
        active: false
        color: "white"
        handler: "Choose"
        name: "RowPattern"
        radius: Theme.radius
        size: "0x52"
        Icon {
            at: "14,0"
            color: Theme.dusk
            name: "Icon"
            pin: Node.Left
            size: "26x26"
        }
        Caption {
            align: Qt.AlignLeft | Qt.AlignVCenter
            color: Theme.text
            insets: [54, 0, 12, 0]
            name: "Text"
            overflow: Label.Elide
            pin: Node.Stretch
            wrap: false
        }
    }
}
