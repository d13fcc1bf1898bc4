import Fablewick

ChatEditorFrame {
    name: "ImageEditor"
    Node {
        size: "0x270"
        Picture {
            color: Theme.plum
            radius: Theme.radius
            size: "189x270"
        }
        Picture {
            name: "Image"
            fit: Picture.Cover
            radius: Theme.radius
            size: "189x270"
        }
    }
    TextButton {
        name: "PickButton"
        handler: "OpenExplorer"
        key: "chat_other_picture"
    }
    ButtonRow {
        SecondaryButton {
            name: "CancelButton"
            flex: 1
            handler: "Cancel"
            key: "chat_cancel"
        }
        PrimaryButton {
            name: "SaveButton"
            flex: 1
            handler: "Save"
            key: "chat_save"
        }
    }
}
