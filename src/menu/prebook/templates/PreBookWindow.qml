import Fablewick

Dimmer {
    Node {
        name: "Window"
        Node {
            fitHeight: true
            size: Qt.size(Theme.windowWidth, 0)
            PopIn {
                fromScale: 0.93
            }
            VerticalLayout {
                align: Qt.AlignHCenter
                fill: true
                padding: [30, 0, 30, 28]
                spacing: 14
            }
            Plate {
                ignoreLayout: true
                insets: [0, 170, 0, 0]
                pin: Node.Stretch
                Picture {
                    borderColor: "#66CB9234"
                    borderWidth: 1
                    insets: [8, 8, 8, 8]
                    pin: Node.Stretch
                    radius: Theme.radiusLarge - 7
                }
                Icon {
                    at: "18,-48"
                    pin: Node.TopLeft
                    size: "92x56"
                    source: "prebook/flourish"
                }
                Icon {
                    at: "-110,-48"
                    localScale: "-1,1"
                    pin: Node.TopRight
                    pivot: "1,1"
                    size: "92x56"
                    source: "prebook/flourish"
                }
                IconButton {
                    at: "12,12"
                    handler: "Close"
                    icon: "icons/close"
                    key: "ControlClose"
                    name: "CloseButton"
                    pin: Node.TopRight
                }
            }
            Node {
                size: "0x306"
                Picture {
                    at: "0,-5"
                    color: Theme.shadow
                    radius: 16
                    size: "222x304"
                }
                Picture {
                    borderColor: Theme.gold
                    borderWidth: 2.5
                    fit: Picture.Cover
                    name: "BookCover"
                    radius: 12
                    size: "216x302"
                }
            }
            Badge {
                color: Theme.dusk
                name: "UpdatesWeeklyBlock"
                textColor: Theme.light
            }
            PreBookDescription {
                name: "DescriptionWithSeasonBlock"
                withSeason: true
            }
            PreBookDescription {
                name: "DescriptionWithoutSeasonBlock"
            }
            Picture {
                color: "#1F6B3F74"
                fitHeight: true
                name: "Chapter"
                radius: Theme.radius
                VerticalLayout {
                    fill: true
                    padding: [18, 12, 18, 10]
                    spacing: 6
                }
                Body {
                    fitHeight: true
                    fontSize: Theme.captionSize
                    italic: true
                    maxSize: "0x72"
                    name: "ChapterText"
                }
                Node {
                    size: "0x26"
                    ProgressLine {
                        fillName: "ProgressBarFill"
                        pin: Node.Left
                        size: "284x14"
                    }
                    Caption {
                        align: Qt.AlignRight | Qt.AlignVCenter
                        bold: true
                        color: Theme.text
                        name: "ProgressValue"
                        pin: Node.Right
                        size: "66x26"
                        wrap: false
                    }
                }
            }
            Caption {
                fitHeight: true
                italic: true
                key: "UnvailableLanguageForBook"
                name: "LanguageNotice"
            }
            Node {
                name: "ButtonsParent"
                size: Qt.size(0, Theme.controlHeight)
                SecondaryButton {
                    handler: "RestartBook"
                    icon: "icons/restart"
                    name: "RestartBookButton"
                    pin: Node.Stretch
                    size: "0x0"
                }
                PricedButton {
                    currency: "currency/diamond"
                    handler: "UnlockForDiamondsHandler"
                    name: "StartFirstChapterForDiamonds"
                }
                SecondaryButton {
                    handler: "GetAccessHandler"
                    icon: "icons/clock"
                    name: "TimerButton"
                    pin: Node.Stretch
                    size: "0x0"
                }
                PrimaryButton {
                    handler: "ContinueHandler"
                    name: "ContinueButton"
                    pin: Node.Stretch
                    size: "0x0"
                }
                PrimaryButton {
                    handler: "PlayHandler"
                    name: "StartChapterButtonFree"
                    pin: Node.Stretch
                    size: "0x0"
                }
                PricedButton {
                    currency: "currency/key"
                    handler: "PlayHandler"
                    name: "StartChapterButton"
                }
                PrimaryButton {
                    handler: "PlayHandler"
                    name: "StartFirstChapter"
                    pin: Node.Stretch
                    size: "0x0"
                }
            }
        }
    }
}
