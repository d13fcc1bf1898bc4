import Fablewick

// A text in the left half of a slider plate.
Title {
    align: Qt.AlignLeft | Qt.AlignVCenter
    lineSpacing: 1.15
    overGround: true
    pin: Node.Left
}
