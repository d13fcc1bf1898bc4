import Fablewick

Picture {
    blocksPointer: false
    borderColor: Theme.goldDeep
    borderWidth: 2
    fit: Picture.Cover
    name: "Photo"
    radius: 200
    size: "88x88"
    source: "social/nobody"
}
