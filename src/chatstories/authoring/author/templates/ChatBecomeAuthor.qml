import Fablewick

Dimmer {
}
