import Fablewick

Body {
    name: "Text"
    size: "424x100"
}
