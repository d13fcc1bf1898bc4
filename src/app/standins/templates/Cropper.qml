import Fablewick

Ground {
    Node {
        insets: [Theme.margin, Theme.topBarHeight + Theme.gap, Theme.margin, 140]
        name: "Room"
        pin: Node.Stretch
        Mask {
            name: "Frame"
            Picture {
                name: "Photo"
            }
            Picture {
                blocksPointer: false
                borderColor: Theme.gold
                borderWidth: 3
                pin: Node.Stretch
            }
            Picture {
                blocksPointer: false
                borderColor: Theme.light
                borderWidth: 2
                name: "Oval"
                pin: Node.Stretch
                radius: 1000
            }
        }
    }
    Caption {
        at: "0,96"
        key: "CropperHint"
        overGround: true
        pin: Node.Bottom
        size: "460x36"
    }
    ButtonRow {
        at: "0,24"
        pin: Node.Bottom
        size: "467x60"
        IconButton {
            argument: 0.8
            handler: "Zoom"
            icon: "icons/minus"
            key: "CropperZoomOut"
            name: "ZoomOutButton"
        }
        PrimaryButton {
            flex: 1
            handler: "Confirm"
            key: "CropperConfirm"
            name: "ConfirmButton"
        }
        IconButton {
            argument: 1.25
            handler: "Zoom"
            icon: "icons/plus"
            key: "CropperZoomIn"
            name: "ZoomInButton"
        }
    }
    PageHeader {
        backHandler: "Cancel"
        key: "CropperTitle"
    }
}
