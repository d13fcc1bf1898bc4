import Fablewick

// Larger than the screen, since the windows shrink on a tall one.
Picture {
    name: "DarkBackground"
    pin: Node.Stretch
    localScale: "2,2"
    color: Theme.shade
}
