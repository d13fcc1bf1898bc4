import Fablewick

// A modal window: a frame over a dimmed screen. Its children go into the frame.
Dimmer {
    property alias closeHandler: frame.closeHandler
    default property alias content: frame.data
    property alias spacing: frame.spacing

    WindowFrame {
        id: frame
    }
}
