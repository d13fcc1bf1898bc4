import Fablewick

Button {
    color: Theme.plumLight
    colorEnd: Theme.plum
    radius: Theme.radius
    size: "147x245"
    OnClickNotDrug {
        enable: false
        handler: "OnClick"
    }
    Icon {
        at: "0,30"
        color: Theme.dusk
        size: "56x56"
        source: "icons/book"
    }
    Picture {
        active: false
        blocksPointer: false
        fit: Picture.Cover
        name: "Image"
        pin: Node.Stretch
        radius: Theme.radius
    }
    Picture {
        blocksPointer: false
        color: Theme.ink
        colorEnd: "#0015101F"
        localRotation: 180
        pin: Node.BottomStretch
        pivot: "0.5,0.5"
        at: "0,65"
        radius: Theme.radius
        size: "0x130"
    }
    Picture {
        blocksPointer: false
        borderColor: Theme.hairline
        borderWidth: 1
        pin: Node.Stretch
        radius: Theme.radius
    }
    Title {
        align: Qt.AlignLeft | Qt.AlignBottom
        at: "0,10"
        fontSize: 16
        insets: [9, 0, 5, 0]
        lineSpacing: 1.15
        name: "Name"
        overGround: true
        overflow: Label.Elide
        pin: Node.BottomStretch
        size: "0x62"
    }
    Picture {
        active: false
        at: "8,-8"
        blocksPointer: false
        color: Theme.shade
        fitWidth: true
        name: "Likes"
        pin: Node.TopLeft
        radius: 14
        size: "0x28"
        HorizontalLayout {
            align: Qt.AlignCenter
            padding: [8, 0, 10, 0]
            spacing: 5
        }
        Icon {
            name: "Heart"
            size: "16x16"
            source: "icons/heart"
        }
        Caption {
            bold: true
            color: Theme.light
            fitWidth: true
            fontSize: Theme.smallSize
            name: "Count"
            size: "0x24"
            wrap: false
        }
    }
    Picture {
        active: false
        at: "-8,-8"
        blocksPointer: false
        color: Theme.gold
        name: "FinishedFlag"
        pin: Node.TopRight
        radius: 14
        size: "28x28"
        Icon {
            color: Theme.text
            size: "18x18"
            source: "icons/check"
        }
    }
}
