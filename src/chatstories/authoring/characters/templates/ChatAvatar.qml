import Fablewick

Button {
    name: "Avatar"
    handler: "OnSelect"
    size: "108x132"
    ButtonScaleStates {
    }
    Picture {
        color: Theme.plumLight
        pin: Node.Top
        radius: 52
        size: "104x104"
        Spinner {
            size: "36x36"
        }
        Picture {
            name: "Image"
            fit: Picture.Cover
            pin: Node.Stretch
            radius: 52
        }
    }
    Caption {
        name: "Name"
        overGround: true
        overflow: Label.Elide
        pin: Node.BottomStretch
        size: "0x26"
        wrap: false
    }
}
