import Fablewick

// Something on sale: its name, its picture and its price.
Button {
    property alias icon: picture.source
    property alias titleKey: title.key
    property alias priceKey: price.key
    property alias priceColor: tag.color
    property alias priceColorEnd: tag.colorEnd
    size: "146x220"
    radius: Theme.radius
    color: Theme.plumLight
    colorEnd: Theme.plum
    borderColor: "#80CB9234"
    borderWidth: 1.5
    ButtonScaleStates {
    }
    Caption {
        id: title
        name: "Title"
        at: "0,90"
        size: "134x26"
        bold: true
        fontSize: Theme.smallSize
        letterSpacing: 0.6
        overGround: true
        wrap: false
    }
    Icon {
        id: picture
        name: "Icon"
        at: "0,26"
        size: "132x106"
    }
    Picture {
        id: tag
        at: "0,-83"
        size: "126x36"
        radius: 18
        color: Theme.gold
        colorEnd: Theme.goldDeep
        Caption {
            id: price
            name: "Price"
            pin: Node.Stretch
            insets: [8, 0, 8, 1]
            bold: true
            color: Theme.text
            fontSize: 18
            wrap: false
        }
    }
}
