import Fablewick

Node {
    blocksPointer: true
    pin: Node.Stretch

    PopIn {
    }
    Picture {
        name: "Plate"
        color: Theme.shade
        radius: Theme.radiusLarge
        size: "112x112"
        Spinner {
        }
    }
}
