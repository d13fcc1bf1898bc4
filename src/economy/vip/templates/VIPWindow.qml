import Fablewick

Dimmer {
    Node {
        name: "Fitted"
        Card {
            name: "Window"
            size: "468x850"
            radius: Theme.radiusLarge
            borderColor: Theme.goldDeep
            borderWidth: 2
            colorEnd: Theme.night
            PopIn {
                fromScale: 0.93
            }
            Icon {
                pin: Node.Top
                pivot: "0.5,0.5"
                size: "132x44"
                source: "decor/crest"
            }
            Title {
                at: "0,368"
                size: "340x52"
                fontSize: 36
                color: Theme.gold
                key: "VipSubscriptionTitle"
            }
            Mask {
                name: "Carousel"
                at: "0,112"
                size: "464x440"
                blocksPointer: true
                Node {
                    name: "PlatePattern"
                    active: false
                    size: "464x440"
                    Picture {
                        name: "Picture"
                        at: "0,85"
                        size: "420x262"
                        fit: Picture.Cover
                        radius: Theme.radius
                        borderColor: Theme.goldDeep
                        borderWidth: 1.5
                    }
                    Title {
                        name: "OfferTitle"
                        at: "0,-80"
                        size: "420x44"
                        overGround: true
                    }
                    Body {
                        name: "OfferDescription"
                        at: "0,-146"
                        size: "400x84"
                        align: Qt.AlignHCenter | Qt.AlignTop
                        color: Theme.mist
                    }
                }
                Picture {
                    name: "BlackPointPattern"
                    active: false
                    at: "0,-204"
                    size: "7x7"
                    radius: 4
                    color: Theme.dusk
                }
                Picture {
                    name: "WhitePoint"
                    at: "0,-204"
                    size: "8x8"
                    radius: 4
                    color: Theme.gold
                }
            }
            Ornament {
                at: "0,-128"
            }
            Title {
                name: "AfterTrialPriceText"
                at: "0,-166"
                size: "420x40"
                fontSize: Theme.headingSize
                overGround: true
            }
            Caption {
                name: "CancelWhenYouWishText"
                at: "0,-200"
                size: "420x26"
                overGround: true
                key: "VipSubscriptionCancelTextWithoutTrial"
            }
            Node {
                at: "-9,0"
                PrimaryButton {
                    name: "SubscribeButton"
                    size: "360x60"
                    icon: "icons/crown"
                    iconColor: Theme.text
                    handler: "Subscribe"
                }
            }
            Caption {
                name: "SubscribeInfoText"
                at: "0,-316"
                size: "420x22"
                bold: true
                fontSize: Theme.smallSize
                overGround: true
                key: "VipSubscriptionInfoLabel"
            }
            Node {
                name: "RussianVariant"
                at: "0,-354"
                Caption {
                    name: "Text"
                    size: "420x54"
                    fontSize: 13
                    overGround: true
                }
            }
            Node {
                name: "EnglishVariant"
                at: "0,-354"
                Caption {
                    name: "Text"
                    size: "420x54"
                    fontSize: 13
                    overGround: true
                }
            }
            TextButton {
                name: "PrivacyButton"
                at: "-108,-399"
                size: "200x40"
                overGround: true
                key: "VipSubscriptionPrivacyLink"
                handler: "OpenPricacyPolicy"
            }
            TextButton {
                name: "TermsButton"
                at: "108,-399"
                size: "200x40"
                overGround: true
                key: "VipSubscriptionTermsLink"
                handler: "OpenTermsOfUse"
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
}
