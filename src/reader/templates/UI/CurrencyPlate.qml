import Fablewick

SkinPicture {
    name: "res_template"
    pin: Node.Right
    size: "70x40"
    Counter {
    }
}
