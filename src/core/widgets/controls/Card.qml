import Fablewick

// A quiet plate on a ground.
Picture {
    borderColor: Theme.hairline
    borderWidth: 1
    color: Theme.plumLight
    colorEnd: Theme.plum
    radius: Theme.radius
}
