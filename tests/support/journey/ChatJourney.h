#pragma once

#include "chatstories/ModuleC.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {

/// A journey through the chat stories.
class ChatJourney : public Journey {
public:
    /// Starts at the main menu as a registered returning player who is already an author, connected to the
    /// chat stories' server. Each data folder is another author. The edit changes the state before that.
    void LaunchAsAuthor(const Callback<SaveLoadData&>& edit = {}, const QStringList& moreArguments = {});
    /// Makes the connected player an author as the flow through the library does, without its windows.
    /// A player of a language in which no chat story is listed gets the English ones under way.
    void BecomeAuthorUnseen();
    /// Until the player is registered, and the chat stories' server is connected.
    void WaitForChatServer();
    /// The library lists chat stories to English and Russian players alone. A player of another language
    /// whom LaunchAsAuthor starts has the English sample stories under way, as one who began them before
    /// the phone's language changed, and finds them on the shelf of stories being read.
    bool ListsChatStories() const;

    // Writing a chapter: ChatWritingSteps.cpp.

    /// Until the author's own chapter can be written. Taps through the tutorial, if that is due.
    void WaitForConstructor();
    /// The row of the bottom sheet that has the text of that key.
    void TapInSheet(const QString& key);
    /// As the character who is selected.
    void WriteLine(const QString& text);
    /// With the first avatar of the gallery. The character is selected afterwards.
    void AddCharacter(const QString& name, bool isMain = false);
    /// Puts a picture of that colour into the folder that the stand-in gallery shows, taps the button that
    /// opens it, picks and crops. Launch with GalleryArguments().
    void PickPhoto(const QString& button, QColor color);
    QStringList GalleryArguments() const { return {"--set=gallery.folder=" + TemporaryPath({})}; }
    void AddPicture(QColor color);
    /// Until the constructor has closed.
    void SaveChapter();

    chat::ModuleC& Chat() const { return Service<chat::ModuleC>(); }
};

} // namespace fablewick
