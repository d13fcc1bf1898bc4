import Fablewick

Card {
    property alias buttonKey: button.key
    property alias buttonHandler: button.handler
    property alias icon: mark.source
    property alias key: label.key

    size: "0x124"
    Icon {
        id: mark
        at: "20,0"
        color: Theme.gold
        pin: Node.Left
        size: "56x56"
    }
    Body {
        id: label
        align: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: 18
        insets: [96, 8, 16, 62]
        lineSpacing: 1.15
        name: "Text"
        overGround: true
        pin: Node.Stretch
    }
    PrimaryButton {
        id: button
        at: "96,12"
        fontSize: 18
        name: "Button"
        pin: Node.BottomLeft
        size: "220x46"
    }
}
