import Fablewick

// Shows that something is being waited for.
Icon {
    name: "Spinner"
    size: "64x64"
    source: "decor/spinner"

    LightLoadingIconRotater {
    }
}
