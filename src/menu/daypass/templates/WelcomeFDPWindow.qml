import Fablewick

Dialog {
    spacing: 12
    Title {
        fitHeight: true
        key: "FDP_W_SharedTitle"
        name: "Title"
    }
    Node {
        size: "0x258"
        Picture {
            fit: Picture.Cover
            name: "BookCover"
            radius: 11
            size: "186x258"
            FDP_Frame {
            }
        }
    }
    Body {
        fitHeight: true
        fontSize: 19
        maxSize: "0x104"
        name: "Text"
    }
    Caption {
        bold: true
        color: "#2F7468"
        fontSize: 32
        name: "TimerNumber"
        size: "0x44"
    }
    PrimaryButton {
        handler: "CloseWelcomeFDPWindow"
        key: "social_continue"
        name: "ContinueButton"
    }
}
