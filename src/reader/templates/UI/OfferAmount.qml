import Fablewick

Title {
    overGround: true
    size: "150x60"
    fontSize: 44
    wrap: false
    outlineColor: Theme.ink
    outlineWidth: 2
}
