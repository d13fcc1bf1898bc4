import Fablewick

Node {
    Picture {
        name: "FreeVersionBanner"
        at: "0,330"
        size: "460x84"
        radius: Theme.radiusLarge
        color: Theme.plumLight
        colorEnd: Theme.plum
        borderColor: Theme.goldDeep
        borderWidth: 1
        Node {
            name: "Phrase"
            pin: Node.Stretch
            insets: [20, 8, 172, 10]
            Body {
                name: "Text"
                overGround: true
                pin: Node.Stretch
                align: Qt.AlignLeft | Qt.AlignVCenter
                fontSize: Theme.captionSize
                lineSpacing: 1.15
            }
        }
        PrimaryButton {
            name: "Button"
            pin: Node.Right
            at: "-14,0"
            size: "148x52"
            fontSize: Theme.captionSize
        }
    }
    Ornament {
        name: "BottomBanner"
        at: "0,-425"
    }
}
