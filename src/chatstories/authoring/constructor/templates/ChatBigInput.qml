import Fablewick

Picture {
    name: "BigInput"
    active: false
    color: Theme.plumLight
    colorEnd: Theme.night
    pin: Node.BottomStretch
    size: "0x220"
    Picture {
        name: "HeroImage"
        at: "14,-12"
        pin: Node.TopLeft
        fit: Picture.Cover
        radius: 20
        size: "40x40"
    }
    Caption {
        name: "HeroName"
        align: Qt.AlignLeft | Qt.AlignVCenter
        at: "64,-12"
        pin: Node.TopLeft
        size: "280x40"
        bold: true
        color: Theme.light
        overflow: Label.Elide
    }
    Caption {
        name: "Counter"
        align: Qt.AlignRight | Qt.AlignVCenter
        at: "-78,-12"
        pin: Node.TopRight
        size: "86x40"
    }
    IconButton {
        name: "CloseButton"
        at: "-18,-12"
        pin: Node.TopRight
        size: "40x40"
        handler: "Close"
        icon: "icons/down"
        key: "ControlClose"
    }
    TextBox {
        name: "Input"
        key: "chat_write_message"
        multiLine: true
        changeHandler: "OnChange"
        pin: Node.Stretch
        size: "0x0"
        insets: [14, 62, 74, 14]
    }
    IconButton {
        name: "SendButton"
        at: "-14,14"
        pin: Node.BottomRight
        handler: "OnSend"
        icon: "icons/send"
        key: "chat_send_message"
    }
}
