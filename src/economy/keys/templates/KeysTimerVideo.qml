import Fablewick

// Goes into the top bar's key timer: a tap on the timer cuts the wait by a video.
Icon {
    size: "20x14"
    source: "icons/play"
    color: Theme.gold
    Button {
        name: "ReduceButton"
        at: "-32,-8"
        size: "120x40"
        handler: "SkipKeysWaitingForVideoAdHandler"
        LocalizedText {
            key: "KeysReducingTimeBtnLabel"
        }
    }
}
