import Fablewick

Picture {
    at: "0,-352"
    size: "460x76"
    radius: 38
    color: Theme.plum
    colorEnd: Theme.night
    borderColor: Theme.hairline
    borderWidth: 1
    Icon {
        pin: Node.Left
        at: "18,0"
        size: "42x42"
        source: "currency/diamond"
    }
    Body {
        name: "Text"
        overGround: true
        rich: true
        pin: Node.Stretch
        insets: [72, 8, 88, 10]
        align: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: 19
        lineSpacing: 1.15
    }
    IconButton {
        name: "Button"
        key: "InBookWatchVideoButton"
        icon: "icons/play"
        iconColor: Theme.text
        color: Theme.gold
        colorEnd: Theme.goldDeep
        pin: Node.Right
        at: "-10,0"
        size: "56x56"
    }
}
