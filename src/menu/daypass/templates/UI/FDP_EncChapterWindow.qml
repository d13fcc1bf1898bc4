import Fablewick

Picture {
    borderColor: "#8FE3C0"
    borderWidth: 2
    color: "#2F7468"
    colorEnd: "#1D4A44"
    radius: Theme.radius
    size: "420x132"
    Title {
        at: "0,42"
        fontSize: Theme.headingSize
        key: "FDP_W_SharedTitle"
        name: "Title"
        overGround: true
        size: "380x32"
    }
    Caption {
        at: "0,3"
        color: Theme.light
        fontSize: 16
        key: "FDP_EC_Text"
        name: "Text"
        size: "380x44"
    }
    Caption {
        at: "0,-40"
        bold: true
        color: "#BFF3DC"
        fontSize: 26
        name: "TimerNumber"
        size: "380x36"
    }
}
