import Fablewick

Button {
    color: Theme.plumLight
    handler: "Select"
    radius: Theme.radius
    size: "226x96"
    ButtonScaleStates {
    }
    Picture {
        blocksPointer: false
        fit: Picture.Cover
        name: "Image"
        pin: Node.Stretch
        radius: Theme.radius
    }
    Picture {
        blocksPointer: false
        borderColor: Theme.hairline
        borderWidth: 1
        color: Theme.ink
        colorEnd: "#0015101F"
        localRotation: 180
        pin: Node.Stretch
        radius: Theme.radius
    }
    Title {
        align: Qt.AlignLeft | Qt.AlignBottom
        fontSize: Theme.headingSize
        insets: [14, 8, 14, 10]
        name: "Name"
        overGround: true
        pin: Node.Stretch
    }
    Picture {
        active: false
        blocksPointer: false
        borderColor: Theme.gold
        borderWidth: 3
        name: "Selection"
        pin: Node.Stretch
        radius: Theme.radius
        Picture {
            at: "-9,-9"
            blocksPointer: false
            color: Theme.gold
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
}
