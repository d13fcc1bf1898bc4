import Fablewick

// Tells that the next chapter comes earlier to VIP readers.
Node {
    size: "400x70"
    Icon {
        pin: Node.Left
        size: "36x36"
        color: Theme.goldDeep
        source: "icons/crown"
    }
    Body {
        name: "Text"
        key: "EndChapterPremiumInfo"
        pin: Node.Stretch
        insets: [48, 0, 24, 0]
        fontSize: Theme.captionSize
    }
}
