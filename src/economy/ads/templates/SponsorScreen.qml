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
        at: "0,160"
        size: "250x130"
        fontSize: Theme.headingSize
        overGround: true
        outlineColor: Theme.shadow
        key: "SponsorMainLabel"
    }
    SponsorDial {
        at: "0,0"
    }
    PrimaryButton {
        name: "Button"
        at: "0,-150"
        size: "260x48"
        fontSize: 16
        key: "SponsorSkipButton"
        handler: "Skip"
    }
}
