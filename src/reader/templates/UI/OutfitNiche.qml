import Fablewick

// The wardrobe mirrors its niches, so the price is mirrored beforehand.
PortraitNiche {
    SkinPicture {
        name: "WardrobePricePlate"
        at: "0,-186"
        size: "180x70"
        localScale: "-1.1,1.1"
        Caption {
            name: "Value"
            at: "-26,2"
            size: "84x52"
            bold: true
            color: Theme.light
            fontSize: 38
            wrap: false
        }
        SkinPicture {
            name: "Image"
            at: "42,1"
            size: "48x48"
        }
    }
}
