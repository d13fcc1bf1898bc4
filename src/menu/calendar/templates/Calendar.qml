import Fablewick

Picture {
    fit: Picture.Cover
    pin: Node.Stretch
    source: "menu/backdrop"

    // It comes on its own at start-up and after a story, and what else comes waits for it.
    FrontWindow {
    }
    Node {
        insets: [0, Theme.topBarHeight, 0, 0]
        name: "Body"
        pin: Node.Stretch
        Node {
            name: "EverythingWithoutBacks"
            size: "470x816"
            Node {
                name: "HeadLine"
                pin: Node.TopStretch
                size: "0x48"
                Title {
                    color: Theme.gold
                    fontSize: 32
                    key: "CalendarShopButtonLabel"
                    name: "HeadLineText"
                    size: "360x46"
                }
                IconButton {
                    handler: "HelpButtonHandler"
                    icon: "icons/info"
                    key: "CalendarHelpButton"
                    name: "HelpButton"
                    pin: Node.Right
                    size: "44x44"
                }
            }
            Caption {
                at: "0,-48"
                key: "CalendarInfoLabel"
                name: "DescriptionLabel"
                overGround: true
                pin: Node.Top
                size: "440x26"
            }
            Card {
                at: "0,-82"
                color: "#B31E1530"
                colorEnd: "#B315101F"
                pin: Node.Top
                radius: 22
                size: "456x606"
            }
            Node {
                active: false
                at: "0,-98"
                name: "RegularGridPattern"
                pin: Node.Top
                size: "420x420"
                CalendarCell {
                    at: "40,-40"
                    size: "80x80"
                }
            }
            Node {
                active: false
                at: "0,-526"
                name: "JackpotGridPattern"
                pin: Node.Top
                size: "420x92"
                CalendarCell {
                    at: "68.2,-46"
                    size: "136x92"
                }
            }
            Node {
                at: "0,-626"
                pin: Node.Top
                size: "420x26"
                HorizontalLayout {
                    align: Qt.AlignCenter
                    spacing: 8
                }
                Caption {
                    fitWidth: true
                    key: "CalendarSkippedDaysCountLabel"
                    name: "SkippedDaysLabel"
                    overGround: true
                    size: "0x26"
                    wrap: false
                }
                Caption {
                    bold: true
                    color: Theme.gold
                    fitWidth: true
                    name: "SkippedDaysValue"
                    size: "0x26"
                    wrap: false
                }
            }
            Caption {
                at: "0,-652"
                fontSize: 15
                name: "ResetDescriptionLabel"
                overGround: true
                pin: Node.Top
                size: "430x24"
            }
            Button {
                at: "0,-698"
                handler: "MainButtonHandler"
                name: "MainButton"
                pin: Node.Top
                size: "300x64"
                ButtonScaleStates {
                }
                Caption {
                    bold: true
                    color: Theme.text
                    fontSize: 22
                    insets: [20, 2, 20, 3]
                    lineSpacing: 1.05
                    name: "MainButtonLabel"
                    pin: Node.Stretch
                    rich: true
                }
            }
            Node {
                at: "0,-790"
                name: "FooterRewardAvailableCont"
                pin: Node.Top
                Body {
                    color: Theme.gold
                    fontSize: 19
                    italic: true
                    key: "CalendarRewardIsReady"
                    name: "Text"
                    size: "460x30"
                }
            }
            Node {
                at: "0,-779"
                name: "FooterNextRewardInCont"
                pin: Node.Top
                Caption {
                    color: Theme.light
                    name: "MainText"
                    size: "460x24"
                }
                Icon {
                    name: "RewardIcon"
                    size: "24x24"
                    Caption {
                        align: Qt.AlignRight | Qt.AlignVCenter
                        at: "-28,0"
                        color: Theme.light
                        name: "RewardText"
                        pin: Node.Right
                        size: "300x24"
                    }
                }
            }
        }
    }
}
