import Fablewick

// Drawn for 3:4. The tallest screens show only the middle 316 units.
Picture {
    size: "516x688"
    source: "sponsor/theatre"

    // On the way into a chapter nothing else comes.
    FrontWindow {
    }
    Title {
        name: "MainLabel"
        at: "0,222"
        size: "230x80"
        fontSize: 19
        overGround: true
        outlineColor: Theme.shadow
        key: "SponsorMainLabel"
    }
    Picture {
        at: "0,66"
        size: "298x216"
        radius: 4
        color: Theme.ink
        borderColor: Theme.gold
        borderWidth: 3
        Mask {
            name: "Video Player"
            size: "292x210"
            TrailerScene {
                picture: "hardoffers/background_1"
                key: "TrailerScene1"
            }
            TrailerScene {
                picture: "hardoffers/background_2"
                key: "TrailerScene2"
            }
            TrailerScene {
                picture: "hardoffers/background_3"
                key: "TrailerScene3"
            }
        }
    }
    Node {
        name: "Phrase"
        at: "0,-88"
        Body {
            name: "Text"
            size: "280x70"
            fontSize: 16
            overGround: true
            key: "SeparateVersionAdText"
        }
    }
    PrimaryButton {
        name: "DownloadButton"
        at: "0,-160"
        size: "260x48"
        fontSize: 16
        key: "SeparateVersionAdButtonText"
        handler: "Download"
    }
    SponsorDial {
        at: "0,-262"
        size: "72x72"
    }
    SecondaryButton {
        name: "Button"
        at: "0,-262"
        size: "260x48"
        fontSize: 16
        key: "TrailerSkipButton"
        handler: "Skip"
    }
}
