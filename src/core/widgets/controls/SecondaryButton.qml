import Fablewick

// The plum button: any other choice.
PrimaryButton {
    borderColor: Theme.hairline
    color: Theme.dusk
    colorEnd: Theme.plumLight
    textColor: Theme.light
}
