import Fablewick

// The pattern of a pack of diamonds or keys.
ShopPlate {
    name: "ItemPattern"
    active: false
    pin: Node.Top
    pivot: "0.5,0.5"
    Node {
        at: "0,-44"
        size: "140x36"
        HorizontalLayout {
            align: Qt.AlignCenter
            spacing: 7
        }
        Caption {
            name: "OldAmount"
            size: "0x24"
            fitWidth: true
            wrap: false
            overGround: true
            fontSize: 16
            Picture {
                name: "OldAmountRedLine"
                pin: Node.MiddleStretch
                size: "4x2"
                localRotation: 12
                color: "#F0604F"
            }
        }
        Title {
            name: "NewAmount"
            size: "0x36"
            fitWidth: true
            wrap: false
            overGround: true
        }
    }
    Picture {
        name: "ProfitBack"
        at: "46,60"
        size: "54x24"
        radius: 12
        localRotation: -8
        color: "#C93F68"
        borderColor: Theme.gold
        borderWidth: 1
        Caption {
            name: "ProfitValue"
            pin: Node.Stretch
            bold: true
            color: Theme.light
            fontSize: Theme.smallSize
            wrap: false
        }
    }
}
