import Fablewick

Icon {
    borderColor: Theme.goldDeep
    borderWidth: 1.5
    fit: Picture.Cover
    name: "Portrait"
    radius: 100
    size: "54x54"
    source: "chat/stranger"
}
