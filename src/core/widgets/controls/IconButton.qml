import Fablewick

// A round button with a picture. The key gives its accessible name.
Button {
    property alias icon: mark.source
    property alias iconColor: mark.color
    property alias key: localized.key

    borderColor: Theme.goldDeep
    borderWidth: 1.5
    color: Theme.plumLight
    colorEnd: Theme.plum
    radius: 100
    size: "48x48"

    ButtonScaleStates {
    }
    LocalizedText {
        id: localized
    }
    Icon {
        id: mark
        anchorMax: "0.76,0.76"
        anchorMin: "0.24,0.24"
        color: Theme.light
        name: "Icon"
        size: "0x0"
    }
}
