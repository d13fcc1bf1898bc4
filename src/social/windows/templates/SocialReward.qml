import Fablewick

// Diamonds and keys, side by side.
Node {
    name: "Reward"
    size: "0x44"

    HorizontalLayout {
        align: Qt.AlignCenter
        spacing: Theme.gapSmall
    }
    SocialCounter {
        icon: "currency/diamond"
        name: "Diamonds"
    }
    SocialCounter {
        icon: "currency/key"
        name: "Keys"
    }
}
