import Fablewick

// The background of a whole screen.
Picture {
    color: Theme.plum
    colorEnd: Theme.ink
    pin: Node.Stretch
}
