import Fablewick

// A progress bar. Code sets the fill amount of the picture named by `fillName`.
Picture {
    property alias fillName: fill.name

    blocksPointer: false
    borderColor: Theme.goldDeep
    borderWidth: 1
    color: Theme.ink
    radius: 20
    size: "340x16"

    Picture {
        id: fill
        blocksPointer: false
        color: Theme.gold
        colorEnd: Theme.goldDeep
        fillAmount: 0
        insets: [3, 3, 3, 3]
        name: "Fill"
        pin: Node.Stretch
        radius: 20
    }
}
