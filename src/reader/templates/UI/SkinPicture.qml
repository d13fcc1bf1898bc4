import Fablewick

// A picture that the book's skin fills. Taps pass through it to the area that continues the story.
Picture {
    blocksPointer: false
}
