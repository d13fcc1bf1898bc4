import Fablewick

Node {
    property alias key: caption.key
    property alias picture: art.source
    pin: Node.Stretch
    active: false
    Picture {
        id: art
        name: "Picture"
        size: "452x210"
    }
    Title {
        id: caption
        pin: Node.Bottom
        at: "0,4"
        size: "280x30"
        fontSize: 17
        overGround: true
        outlineColor: Theme.ink
    }
}
