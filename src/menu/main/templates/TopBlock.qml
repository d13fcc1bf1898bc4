import Fablewick

Node {
    pin: Node.TopStretch
    size: Qt.size(0, Theme.topBarHeight)
    Picture {
        color: Theme.ink
        drawn: false
        name: "IphoneXWrapper"
        pin: Node.TopStretch
        size: "0x46"
    }
    Picture {
        name: "Root"
        pin: Node.TopStretch
        size: Qt.size(0, Theme.topBarHeight)
        Button {
            at: "14,0"
            handler: "OpenVIPPanelFromProfileButton"
            name: "AccountTypeButton"
            pin: Node.Left
            size: "52x52"
            ButtonScaleStates {
            }
            LocalizedText {
                key: "MenuAccountButton"
            }
            // A signed-in player's own picture, inside the ring.
            Picture {
                active: false
                blocksPointer: false
                fit: Picture.Cover
                name: "Photo"
                radius: 22
                size: "44x44"
                source: "UI/AccountTypes/free"
            }
        }
        TopBarPlate {
            at: "-84,0"
            icon: "currency/key"
            name: "Keys"
            size: "152x44"
        }
        TopBarPlate {
            at: "84,0"
            icon: "currency/diamond"
            name: "Diamonds"
            size: "152x44"
        }
        TopBarPlus {
            at: "-30,0"
            name: "PlusIcon"
        }
        TopBarPlus {
            at: "138,0"
            name: "PlusIcon 2"
        }
        Button {
            argument: false
            at: "-84,0"
            handler: "OpenShopScreen"
            name: "ShopKeysWrapper"
            size: "152x52"
            LocalizedText {
                key: "MenuShopKeysButton"
            }
        }
        Button {
            argument: true
            at: "84,0"
            handler: "OpenShopScreen"
            name: "ShopDiamondsWrapper"
            size: "152x52"
            LocalizedText {
                key: "MenuShopDiamondsButton"
            }
        }
        Badge {
            active: false
            at: "-84,-31"
            borderColor: Theme.goldDeep
            borderWidth: 1
            color: Theme.plumLight
            name: "KeysTimerBlock"
            size: "0x24"
            textColor: Theme.light
        }
        IconButton {
            at: "-16,0"
            handler: "OpenSettingsScreen"
            icon: "icons/settings"
            key: "SettingsTitle"
            name: "SettingsIcon"
            pin: Node.Right
        }
    }
}
