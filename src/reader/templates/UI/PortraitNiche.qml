import Fablewick

// An emotion plate and the place for a portrait's layers. The first layer shows where they all go.
Node {
    size: "320x400"
    property bool mirrored
    SkinPicture {
        name: "Emotion5Angle"
        pin: Node.Stretch
    }
    Node {
        name: "Character"
        localScale: Qt.point(parent.mirrored ? -1 : 1, 1)
        Node {
            name: "Layer"
        }
    }
}
