import Fablewick

Node {
    property alias key: label.key

    size: "0x54"

    Body {
        id: label
        align: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: 18
        insets: [0, 0, 180, 0]
        lineSpacing: 1.15
        name: "Text"
        pin: Node.Stretch
    }
    SocialReward {
        pin: Node.Right
        size: "176x44"
    }
}
