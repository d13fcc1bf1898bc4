import Fablewick

// A gold rule between a heading and its text.
Icon {
    size: "220x16"
    source: "decor/rule"
}
