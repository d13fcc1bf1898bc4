import Fablewick

// The bar in which a comment or a reply is typed and sent.
Picture {
    id: bar
    property string handler
    property alias key: input.key
    color: Theme.night
    colorEnd: Theme.ink
    pin: Node.BottomStretch
    size: "0x84"
    TextBox {
        id: input
        name: "Input"
        insets: [16, 14, 80, 14]
        pin: Node.Stretch
        submitHandler: bar.handler
    }
    IconButton {
        name: "SendButton"
        at: "-14,0"
        color: Theme.gold
        colorEnd: Theme.goldDeep
        handler: bar.handler
        icon: "icons/send"
        iconColor: Theme.text
        key: "chat_comments_send"
        pin: Node.Right
        size: "56x56"
    }
}
