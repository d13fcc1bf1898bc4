import Fablewick

Button {
    size: "146x276"
    pin: Node.Top
    radius: Theme.radius
    color: Theme.dusk
    colorEnd: Theme.plum
    borderColor: "#80CB9234"
    borderWidth: 1.5
    handler: "Buy"
    ButtonScaleStates {
    }
    Icon {
        name: "DiamondsImage"
        at: "-28,36"
        size: "84x68"
    }
    Title {
        name: "DiamondsCount"
        at: "40,34"
        size: "58x36"
        overGround: true
        wrap: false
    }
    Icon {
        name: "TicketsImage"
        at: "-28,-40"
        size: "84x68"
    }
    Title {
        name: "TicketsCount"
        at: "40,-40"
        size: "58x36"
        overGround: true
        wrap: false
    }
    ProfitSeal {
        at: "0,112"
        size: "88x88"
        fontSize: 17
    }
    Picture {
        name: "Cost"
        at: "0,-107"
        size: "126x42"
        radius: 21
        color: Theme.gold
        colorEnd: Theme.goldDeep
        Caption {
            name: "Text"
            pin: Node.Stretch
            insets: [8, 0, 8, 1]
            bold: true
            color: Theme.text
            fontSize: Theme.controlSize
            wrap: false
        }
    }
    Picture {
        name: "Done"
        active: false
        pin: Node.Stretch
        radius: Theme.radius
        color: "#8015101F"
        Picture {
            at: "0,-104"
            size: "48x48"
            radius: 24
            color: Theme.success
            Icon {
                source: "icons/check"
            }
        }
    }
}
