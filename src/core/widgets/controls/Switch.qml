import Fablewick

// An on/off switch. The key gives its accessible name.
Toggle {
    property alias key: localized.key

    size: "76x42"

    LocalizedText {
        id: localized
    }
    Picture {
        color: Theme.gold
        colorEnd: Theme.goldDeep
        name: "OnState"
        pin: Node.Stretch
        radius: 21
        Picture {
            at: "-4,0"
            color: Theme.paper
            pin: Node.Right
            radius: 17
            size: "34x34"
        }
    }
    Picture {
        color: Theme.textMuted
        name: "OffState"
        pin: Node.Stretch
        radius: 21
        Picture {
            at: "4,0"
            color: Theme.mist
            pin: Node.Left
            radius: 17
            size: "34x34"
        }
    }
}
