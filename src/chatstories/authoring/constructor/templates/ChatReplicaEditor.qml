import Fablewick

ChatEditorFrame {
    name: "ReplicaEditor"
    TextBox {
        name: "Input"
        key: "chat_write_message"
        multiLine: true
        changeHandler: "OnChange"
        size: "0x230"
    }
    Node {
        size: "0x40"
        TextButton {
            name: "AtEndButton"
            handler: "AddReplica"
            key: "chat_add_at_end"
            pin: Node.Left
            size: "216x40"
        }
        Caption {
            name: "Counter"
            align: Qt.AlignRight | Qt.AlignVCenter
            pin: Node.Right
            size: "100x40"
        }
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
