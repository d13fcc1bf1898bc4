import Fablewick

// Small print and the text of controls.
Title {
    bold: false
    color: overGround ? Theme.mist : Theme.textMuted
    font: Theme.sans
    fontSize: Theme.captionSize
}
