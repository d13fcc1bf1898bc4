import Fablewick

Node {
    name: "CellPattern"
    pin: Node.TopLeft
    pivot: "0.5,0.5"
    Picture {
        active: false
        color: "#B3F0C463"
        insets: [-4, -4, -4, -4]
        name: "Glow"
        pin: Node.Stretch
        radius: 17
    }
    Picture {
        name: "OutBackground"
        pin: Node.Stretch
    }
    Picture {
        insets: [2, 2, 2, 2]
        name: "InBackground"
        pin: Node.Stretch
    }
    Icon {
        anchorMax: "1,0.8"
        anchorMin: "0,0.3"
        name: "RewardIcon"
        size: "0x0"
    }
    Caption {
        align: Qt.AlignLeft | Qt.AlignVCenter
        at: "8,-3"
        bold: true
        color: Theme.mist
        fontSize: 13
        name: "DayN"
        pin: Node.TopLeft
        size: "30x20"
    }
    Caption {
        at: "0,3"
        bold: true
        color: Theme.light
        fontSize: 18
        name: "RewardCount"
        pin: Node.Bottom
        size: "70x25"
        wrap: false
    }
    Picture {
        color: Theme.shade
        name: "Lock"
        pin: Node.Stretch
        radius: 12
        Icon {
            color: Theme.mist
            source: "icons/lock"
        }
    }
}
