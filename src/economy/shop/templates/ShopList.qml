import Fablewick

Node {
    fitHeight: true
    VerticalLayout {
        align: Qt.AlignHCenter
        spacing: 14
        padding: [0, 0, 0, 24]
    }
    Picture {
        name: "HeadLine"
        size: "515x88"
        source: "shop/lanterns"
        Title {
            name: "HeadLineText"
            at: "0,-8"
            size: "250x52"
            fontSize: 36
            color: Theme.gold
            key: "ShopDiamondsTitle"
        }
    }
    ShopPremiumBlock {
        name: "FirstPremiumBlock"
        picture: "shop/vip_diamonds"
        key: "ShopPremiumBlockDescription"
    }
    Node {
        name: "GemsGridBackground"
        size: "515x536"
        ShopPlate {
            name: "WatchAd"
            pin: Node.Top
            pivot: "0.5,0.5"
            at: "-153.4,-110"
            handler: "GetFreeDiamond"
            icon: "shop/free"
            titleKey: "FreeDiamondPlateTitle"
            priceKey: "FreeDiamondPlatePrice"
            priceColor: "#A5E3B8"
            priceColorEnd: Theme.success
            Node {
                name: "RemainBlock"
                at: "0,-44"
                Title {
                    text: "1"
                    at: "-16,0"
                    size: "30x36"
                    align: Qt.AlignRight | Qt.AlignVCenter
                    overGround: true
                }
                Caption {
                    name: "TotalAmount"
                    at: "25,-2"
                    size: "48x30"
                    align: Qt.AlignLeft | Qt.AlignVCenter
                    overGround: true
                }
            }
            Node {
                name: "TimerBlock"
                at: "0,-44"
                Icon {
                    source: "icons/clock"
                    color: Theme.mist
                    at: "-46,0"
                    size: "20x20"
                }
                Caption {
                    name: "Text"
                    at: "12,0"
                    size: "92x30"
                    bold: true
                    color: Theme.light
                }
            }
        }
        ShopPack {
            at: "0,-110"
        }
        Title {
            name: "TicketsHeadlineText"
            pin: Node.Bottom
            at: "0,16"
            size: "300x52"
            fontSize: 36
            color: Theme.gold
            key: "ShopTicketsTitle"
        }
        Ornament {
            pin: Node.Bottom
        }
    }
    ShopPremiumBlock {
        name: "SecondPremiumBlock"
        picture: "shop/vip_keys"
        // The letter before "Tickets" is Cyrillic.
        key: "ShopPremiumBlockDescriptionеTickets"
    }
    Node {
        name: "KeysGridBackground"
        size: "515x228"
        ShopPack {
            at: "-153.4,-110"
        }
    }
    SecondaryButton {
        name: "CalendarButtonBack"
        size: "340x60"
        icon: "icons/gift"
        iconColor: Theme.gold
        key: "CalendarShopButtonLabel"
        handler: "OpenCalendar"
    }
}
