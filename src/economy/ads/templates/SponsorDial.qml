import Fablewick

Icon {
    name: "TimerBack"
    size: "150x150"
    source: "sponsor/dial"
    RadialFill {
        name: "TimerFill"
        anchorMin: "0.13,0.13"
        anchorMax: "0.87,0.87"
        color: Theme.gold
    }
    Icon {
        name: "TimerArrow"
        pin: Node.Stretch
        size: "0x0"
        source: "sponsor/hand"
    }
}
