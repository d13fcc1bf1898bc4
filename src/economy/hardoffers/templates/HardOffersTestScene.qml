import Fablewick

// A developer's tool, and so in English only.
Ground {
    ScrollList {
        pin: Node.Stretch
        spacing: 8
        Caption {
            name: "TimeText"
            size: "0x24"
            overGround: true
        }
        Caption {
            name: "DataText"
            fitHeight: true
            fontSize: Theme.smallSize
            overGround: true
        }
        ButtonRow {
            Caption {
                name: "BannerTimer"
                flex: 1
                size: "0x60"
                overGround: true
            }
            Caption {
                name: "BannerProfit"
                flex: 1
                size: "0x60"
                overGround: true
            }
            Caption {
                name: "StoryTimer"
                flex: 1
                size: "0x60"
                overGround: true
            }
        }
        TestSceneButton {
            name: "Spending"
            handler: "Spending"
            text: "Spending"
        }
        TestSceneButton {
            name: "PhrasesIncrease"
            handler: "PhrasesIncrease"
            text: "One more phrase"
        }
        TestSceneButton {
            name: "SpendingAndPhrases"
            handler: "SpendingAndPhrases"
            text: "Spending + 5 phrases"
        }
        TestSceneButton {
            name: "OpenShop"
            handler: "OpenShop"
            text: "Open and close the shop"
        }
        TestSceneButton {
            name: "ShowOffer"
            handler: "ShowOffer"
            text: "Show the offer"
        }
        TestSceneButton {
            name: "OnTimeEnd"
            handler: "OnTimeEnd"
            text: "Let the offer run out"
        }
        TestSceneButton {
            name: "OnBuy"
            handler: "OnBuy"
            argument: "diamonds.pack.1"
            text: "Buy diamonds"
        }
        TestSceneButton {
            name: "CloseApp"
            handler: "CloseApp"
            text: "Close app"
        }
    }
}
