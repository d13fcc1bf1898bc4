import Fablewick

SocialNetworksWindow {
    foreign: true
}
