import Fablewick

// A text plate of the skin, at any size.
SkinPicture {
    size: "490x128"
    slice: [72, 72, 72, 72]
    sliceScale: 0.5
}
