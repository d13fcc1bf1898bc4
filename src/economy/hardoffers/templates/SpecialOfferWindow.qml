import Fablewick

HardOfferFrame {
    frameSize: "468x596"
    pictureSize: "436x226"
    key: "HOM_SpecialOfferTitle"
    Icon {
        name: "DiamondsImage"
        at: "-104,-76"
        size: "160x128"
    }
    Title {
        name: "DiamondsCount"
        at: "-104,-166"
        size: "160x52"
        fontSize: 40
        overGround: true
    }
    Icon {
        at: "0,-90"
        source: "icons/plus"
        color: Theme.gold
    }
    Icon {
        name: "TicketsImage"
        at: "104,-76"
        size: "160x128"
    }
    Title {
        name: "TicketsCount"
        at: "104,-166"
        size: "160x52"
        fontSize: 40
        overGround: true
    }
    ProfitSeal {
        at: "164,56"
        size: "124x124"
        fontSize: 24
    }
    PrimaryButton {
        name: "Cost"
        pin: Node.Bottom
        at: "0,28"
        size: "300x60"
        fontSize: 24
        handler: "Buy"
    }
}
