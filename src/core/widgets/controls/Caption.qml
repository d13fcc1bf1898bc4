import Fablewick

// Small print and the text of controls.
Title {
    bold: false
    color: onGround ? Theme.mist : Theme.textMuted
    font: Theme.sans
    fontSize: Theme.captionSize
}
