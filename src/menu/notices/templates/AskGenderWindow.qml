import Fablewick

Dialog {
    Icon {
        color: Theme.dusk
        size: "0x64"
        source: "icons/user"
    }
    Body {
        fitHeight: true
        key: "AskGenderMainText"
        name: "Text"
    }
    Caption {
        fitHeight: true
        name: "SmallText"
    }
    ButtonRow {
        PrimaryButton {
            argument: "female"
            flex: 1
            handler: "ChooseGender"
            key: "AskGenderFemaleButton"
            name: "FemaleButton"
        }
        PrimaryButton {
            argument: "male"
            flex: 1
            handler: "ChooseGender"
            key: "AskGenderMaleButton"
            name: "MaleButton"
        }
    }
}
