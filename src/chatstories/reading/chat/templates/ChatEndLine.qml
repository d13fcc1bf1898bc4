import Fablewick

// Leaves room below itself for the block that slides up.
Node {
    size: "0x210"
    Ornament {
        at: "0,-8"
        pin: Node.Top
    }
    Caption {
        at: "0,-34"
        key: "chat_chapter_end"
        overGround: true
        pin: Node.Top
        size: "400x28"
    }
}
