import Fablewick

// A parchment plate with a gold edge.
Picture {
    borderColor: Theme.goldDeep
    borderWidth: 2
    color: Theme.parchment
    colorEnd: Theme.parchmentDeep
    radius: Theme.radiusLarge
}
