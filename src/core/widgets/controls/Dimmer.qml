import Fablewick

// Darkens and blocks everything behind a window.
Picture {
    color: Theme.shade
    pin: Node.Stretch

    PopIn {
    }
}
