import Fablewick

// A balance on a plate of the top bar.
Caption {
    name: "value"
    at: "13,1"
    size: "32x28"
    bold: true
    color: Theme.light
    fontSize: 17
    wrap: false
    text: "0"
}
