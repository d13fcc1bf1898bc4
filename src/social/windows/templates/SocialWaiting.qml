import Fablewick

Node {
    property alias key: label.key

    active: false
    size: "0x92"

    Icon {
        color: Theme.goldDeep
        pin: Node.Top
        pivot: "0.5,0.5"
        at: "0,-28"
        size: "52x52"
        source: "decor/spinner"
        Social_UIElement_LoadingImage {
        }
    }
    Caption {
        id: label
        key: "social_weclome_ui_loading"
        pin: Node.BottomStretch
        size: "0x30"
    }
}
