import Fablewick

Dialog {
    spacing: 12

    Title {
        fitHeight: true
        key: "ChooseFirstStoryTitle"
        name: "Title"
    }
    Ornament {
    }
    FirstStoryCard {
        argument: 1
        key: "ChooseFirstStoryFantasy"
        name: "FantasyButton"
        source: "launch/fantasy"
    }
    Body {
        color: Theme.textMuted
        italic: true
        key: "ChooseFirstStoryOrLabel"
        name: "OrLabel"
        size: "0x26"
    }
    FirstStoryCard {
        argument: 0
        key: "ChooseFirstStoryAdventure"
        name: "AdventureButton"
        source: "launch/adventure"
    }
}
