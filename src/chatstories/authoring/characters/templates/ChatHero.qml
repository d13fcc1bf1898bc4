import Fablewick

Node {
    blocksPointer: true
    size: "88x96"
    Picture {
        name: "SelectedRing"
        active: false
        color: Theme.gold
        colorEnd: Theme.goldDeep
        pin: Node.Stretch
        radius: Theme.radius
    }
    Picture {
        at: "0,-6"
        color: Theme.plumLight
        pin: Node.Top
        radius: 30
        size: "60x60"
    }
    Picture {
        name: "Image"
        at: "0,-6"
        fit: Picture.Cover
        pin: Node.Top
        radius: 30
        size: "60x60"
    }
    Caption {
        name: "Name"
        at: "0,4"
        fontSize: Theme.smallSize
        overGround: true
        overflow: Label.Elide
        pin: Node.BottomStretch
        size: "-4x24"
        wrap: false
    }
}
