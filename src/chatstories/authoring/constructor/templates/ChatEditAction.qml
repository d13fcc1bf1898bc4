import Fablewick

// One choice of the edit menu: a picture over a word.
Button {
 property alias icon: mark.source
 property alias key: label.key
 property color tint: Theme.light
 property alias turn: mark.localRotation
 flex: 1
 size: "0x84"
 ButtonScaleStates {
}
 Icon {
 id: mark
 at: "0,16"
 color: parent.tint
 size: "30x30" 
}
 Caption {
 id: label
 color: parent.tint
 fontSize: Theme.smallSize
 lineSpacing: 1.1
 pin: Node.BottomStretch
 size: "-4x38" 
}
}
