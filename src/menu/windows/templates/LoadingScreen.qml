import Fablewick

Picture {
    fit: Picture.Cover
    pin: Node.Stretch
    source: "menu/backdrop"

    // On the way into a chapter nothing else comes.
    FrontWindow {
    }

    Node {
        name: "Picture"
        Picture {
            fit: Picture.Contain
            name: "Cover"
            radius: 16
        }
    }
    Picture {
        color: Theme.ink
        colorEnd: "#0015101F"
        localScale: "1,-1"
        name: "Shade"
        pin: Node.BottomStretch
        pivot: "0.5,0.5"
        at: "0,150"
        size: "0x300"
    }
    Body {
        at: "0,84"
        name: "Text"
        overGround: true
        pin: Node.Bottom
        size: "420x34"
    }
    ProgressLine {
        at: "0,58"
        fillName: "LoadingFillLine"
        pin: Node.Bottom
    }
}
