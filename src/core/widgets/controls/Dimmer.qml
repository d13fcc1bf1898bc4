import Fablewick

// Darkens and blocks everything behind a window, and keeps the windows that come on their own waiting.
Picture {
    color: Theme.shade
    pin: Node.Stretch

    PopIn {
    }
    FrontWindow {
    }
}
