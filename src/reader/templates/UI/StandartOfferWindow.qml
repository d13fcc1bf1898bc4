import Fablewick

Node {
    pin: Node.Stretch
    PopIn {
    }
    Picture {
        name: "DarkBack"
        pin: Node.Stretch
        color: Theme.shade
    }
    Picture {
        name: "Background"
        size: "460x620"
    }
    Title {
        name: "Title"
        at: "0,236"
        size: "320x56"
        fontSize: 32
    }
    Body {
        name: "Description"
        at: "0,172"
        size: "310x66"
        fontSize: 19
    }
    Node {
        name: "OneCurrency"
        at: "0,-92"
        OfferAmount {
            name: "CurrencyValue"
        }
    }
    Node {
        name: "TwoCurrencies"
        at: "0,-92"
        OfferAmount {
            name: "FirstCurrencyValue"
            at: "-95,0"
        }
        OfferAmount {
            name: "SecondCurrencyValue"
            at: "95,0"
        }
    }
    Body {
        name: "Timer"
        at: "0,-160"
        size: "380x36"
    }
    Button {
        name: "BuyButton"
        at: "0,-228"
        size: "280x64"
        Title {
            name: "PriceValue"
            pin: Node.Stretch
            insets: [24, 6, 24, 10]
            fontSize: 26
        }
    }
    IconButton {
        name: "CloseButtonWrapper"
        key: "ControlClose"
        icon: "icons/close"
        at: "210,290"
    }
}
