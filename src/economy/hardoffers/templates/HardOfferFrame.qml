import Fablewick

// What both offers' windows share: a picture, a title and the time left. Its children go into the frame.
Dimmer {
    default property alias content: frame.data
    property alias frameSize: frame.size
    property alias picture: art.source
    property alias pictureSize: art.size
    property alias key: title.key
    active: false
    Card {
        id: frame
        name: "Window"
        radius: Theme.radiusLarge
        borderColor: Theme.goldDeep
        borderWidth: 2
        colorEnd: Theme.night
        PopIn {
            fromScale: 0.93
        }
        Picture {
            id: art
            name: "Background"
            pin: Node.Top
            at: "0,-62"
            fit: Picture.Cover
            radius: Theme.radius
            borderColor: Theme.goldDeep
            borderWidth: 1.5
            Picture {
                pin: Node.Bottom
                pivot: "0.5,0.5"
                size: "190x34"
                radius: 17
                color: Theme.ink
                borderColor: Theme.goldDeep
                borderWidth: 1.5
                Icon {
                    pin: Node.Left
                    at: "12,0"
                    size: "20x20"
                    source: "icons/clock"
                    color: Theme.gold
                }
                Caption {
                    name: "TimeText"
                    pin: Node.Stretch
                    insets: [34, 0, 12, 1]
                    bold: true
                    color: Theme.light
                    wrap: false
                }
            }
        }
        Title {
            id: title
            name: "Title"
            pin: Node.Top
            at: "0,-10"
            size: "360x46"
            color: Theme.gold
        }
        IconButton {
            name: "CloseButton"
            pin: Node.TopRight
            at: "12,12"
            icon: "icons/close"
            key: "ControlClose"
            handler: "Close"
        }
    }
}
