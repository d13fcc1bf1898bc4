import Fablewick

// Running text.
Title {
    bold: false
    fontSize: Theme.bodySize
}
