import Fablewick

// Makes a plus of the top bar, with the balance before it, open the shop.
Button {
    pivot: "0.82,0.5"
    size: "88x56"
    LocalizedText {
        key: "InBookShopButton"
    }
}
