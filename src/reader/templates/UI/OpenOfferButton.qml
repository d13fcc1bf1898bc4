import Fablewick

// Opens the book's offer or the current hard offer. The picture is the hard offer's.
Button {
    pin: Node.TopRight
    pivot: "1,0"
    source: "reader/gift"
    LocalizedText {
        key: "InBookOfferButton"
    }
    Counter {
        name: "TimerValue"
        at: "0,-40"
        size: "84x24"
        fontSize: 15
        text: ""
    }
}
