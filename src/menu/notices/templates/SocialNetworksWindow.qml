import Fablewick

Dialog {
    id: window

    property bool foreign

    closeHandler: "HideSocialNetworksWindow"
    Icon {
        size: "0x96"
        source: "notices/gems"
    }
    Body {
        fitHeight: true
        key: "SocialNetworkWindowText"
        name: "Text"
    }
    PrimaryButton {
        active: !window.foreign
        handler: "OpenVKPageFromRewardWindow"
        key: "MenuNetworkVK"
        name: "VKButton"
    }
    PrimaryButton {
        handler: "OpenFBPageFromRewardWindow"
        key: "MenuNetworkFB"
        name: "FBButton"
    }
}
