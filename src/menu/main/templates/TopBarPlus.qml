import Fablewick

Picture {
    blocksPointer: false
    color: Theme.gold
    colorEnd: Theme.goldDeep
    radius: 15
    size: "30x30"
    Icon {
        color: Theme.text
        size: "20x20"
        source: "icons/plus"
    }
}
