import Fablewick

Picture {
    at: "22,-50"
    color: Theme.shade
    pin: Node.Left
    radius: 19
    size: "164x38"
    Icon {
        at: "10,0"
        color: Theme.gold
        pin: Node.Left
        size: "22x22"
        source: "icons/clock"
    }
    Caption {
        bold: true
        color: Theme.light
        insets: [36, 0, 12, 1]
        name: "TimerLabel"
        pin: Node.Stretch
        wrap: false
    }
}
