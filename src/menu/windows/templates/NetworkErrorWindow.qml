import Fablewick

Dialog {
    Icon {
        color: Theme.dusk
        size: "0x64"
        source: "icons/offline"
    }
    Title {
        fitHeight: true
        key: "NoConnectionTitle"
        name: "Title"
    }
    Body {
        name: "Text"
        size: "0x92"
    }
    PrimaryButton {
        handler: "TryInternetAgainHandler"
        name: "Button"
    }
}
