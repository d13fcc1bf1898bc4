/*
 * Labels the menu's story button by whether the player is an author, and reads that again through
 * the callback passed along when the library or the player's own stories are opened.
 */
#include "chatstories/authoring/library/BlockSetup.h"

#include "chatstories/ModuleC.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {

void BlockSetup::UpdateText() {
    // Absent data counts as not an author.
    const bool isAuthor = module.Data() && module.Data()->isAuthor;
    Host()
        .Require<Label>("MyStoriesButton/Text")
        ->SetText(Localiz::G(isAuthor ? "chat_write_story" : "chat_bacome_author"));
}

void BlockSetup::OpenLibrary() {
    module.OpenLibrary(Bind(this, [this] { UpdateText(); }));
}

void BlockSetup::OpenMyStories() {
    module.OpenMyStoriesPage(Bind(this, [this] { UpdateText(); }));
}

} // namespace fablewick::chat
