import Fablewick

// A small built-in picture. Those under icons/ are white, to be tinted by `color`.
Picture {
    blocksPointer: false
    fit: Picture.Contain
    size: "32x32"
}
