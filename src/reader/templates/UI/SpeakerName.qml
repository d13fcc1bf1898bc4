import Fablewick

SkinPicture {
    name: "CharacterNameBlock"
    size: "220x44"
    Title {
        name: "Name"
        overGround: true
        pin: Node.Stretch
        insets: [28, 4, 28, 8]
        fontSize: Theme.controlSize
        wrap: false
    }
}
