import Fablewick

Picture {
    pin: Node.Stretch
    color: "#0B1220"
    Caption {
        name: "Kind"
        pin: Node.TopLeft
        at: "24,-24"
        size: "390x48"
        align: Qt.AlignLeft | Qt.AlignVCenter
        overGround: true
    }
    IconButton {
        name: "CloseButton"
        pin: Node.TopRight
        at: "-20,-24"
        icon: "icons/close"
        key: "ControlClose"
        handler: "Close"
    }
    Picture {
        at: "0,70"
        size: "440x380"
        source: "advert/tea"
        radius: Theme.radiusLarge
    }
    Title {
        at: "0,-156"
        size: "440x48"
        fontSize: 34
        overGround: true
        key: "AdvertTitle"
    }
    Body {
        at: "0,-200"
        size: "440x36"
        italic: true
        color: Theme.mist
        key: "AdvertSlogan"
    }
    ProgressLine {
        pin: Node.Bottom
        at: "0,80"
    }
    TextButton {
        name: "FailButton"
        pin: Node.Bottom
        at: "0,22"
        overGround: true
        key: "StandInFail"
        handler: "Fail"
    }
}
