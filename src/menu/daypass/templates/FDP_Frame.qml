import Fablewick

// Frames the cover of the book that the pass opens.
Picture {
    blocksPointer: false
    borderColor: "#8FE3C0"
    borderWidth: 4
    pin: Node.Stretch
    radius: 11
    Picture {
        at: "0,-21"
        blocksPointer: false
        color: "#2F7468"
        colorEnd: "#1D4A44"
        pin: Node.TopStretch
        size: "-8x46"
        Caption {
            at: "0,10"
            bold: true
            color: Theme.paper
            fontSize: 15
            key: "FDP_W_SharedTitle"
            name: "DayPassText"
            size: "164x22"
            wrap: false
        }
        Caption {
            at: "0,-10"
            color: "#BFF3DC"
            fontSize: Theme.smallSize
            name: "TimerText"
            size: "164x20"
            wrap: false
        }
    }
}
