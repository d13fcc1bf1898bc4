import Fablewick

// Opens the book's offer or the current hard offer. The picture is the hard offer's.
Button {
    pin: Node.TopRight
    pivot: "1,0"
    source: "reader/gift"
    LocalizedText {
        key: "InBookOfferButton"
    }
    // On the picture's plate, which lies high enough for the button to end above a portrait's arch.
    Counter {
        name: "TimerValue"
        at: "0,-14"
        size: "84x24"
        fontSize: 15
        text: ""
    }
}
