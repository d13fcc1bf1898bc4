import Fablewick

Node {
    fitHeight: true
    VerticalLayout {
        fill: true
        padding: [36, 0, 0, 0]
    }
    ChatCommentCard {
        color: Theme.plum
        Node {
            size: "0x44"
            TextButton {
                name: "ReplyButton"
                handler: "Replay"
                key: "chat_comments_reply"
                overGround: true
                pin: Node.Right
                size: "120x44"
            }
        }
    }
}
