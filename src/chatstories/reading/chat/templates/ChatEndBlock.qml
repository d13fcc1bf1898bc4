import Fablewick

Node {
    component Block: Plate {
        active: false
        at: "0,12"
        fitHeight: true
        pin: Node.BottomStretch
        size: "-24x0"
        VerticalLayout {
            fill: true
            padding: [20, 16, 20, 20]
            spacing: 8
        }
    }

    // As it stands, in view with the last chapter's plate, it ends an author's preview. A reader's chapter end
    // slides it up with the plate that fits.
    active: false
    pin: Node.BottomStretch
    pivot: "0.5,0"
    size: "0x230"
    Block {
        active: true
        name: "LastChapterBlock"
        Body {
            fitHeight: true
            key: "chat_last_chapter"
        }
        SecondaryButton {
            handler: "Close"
            key: "chat_to_library"
            name: "LeaveButton"
        }
    }
    Block {
        name: "UnlockedBlock"
        Body {
            fitHeight: true
            key: "chat_next_unlocked"
        }
        PrimaryButton {
            handler: "LoadNextChapter"
            key: "chat_next_chapter"
            name: "NextButton"
        }
    }
    Block {
        name: "NextChapterBlock"
        Body {
            fitHeight: true
            key: "chat_next_opens_in"
        }
        Title {
            font: Theme.sans
            name: "Timer"
            size: "0x40"
        }
        ButtonRow {
            SecondaryButton {
                flex: 1
                handler: "NextChapterWithAd"
                icon: "icons/play"
                key: "chat_unlock_for_video"
                name: "AdButton"
            }
            PrimaryButton {
                flex: 1
                handler: "NextChapterWithTicket"
                icon: "currency/key"
                key: "chat_unlock_for_key"
                name: "TicketButton"
            }
        }
    }
}
