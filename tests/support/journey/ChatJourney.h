#pragma once

#include "chatstories/authoring/ModuleC.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {

/// A journey through the chat stories.
class ChatJourney : public Journey {
public:
    /// Starts at the main menu as a registered returning player who is already an author, connected to the
    /// chat stories' server. Each data folder is another author. The edit changes the state before that.
    void LaunchAsAuthor(const Callback<SaveLoadData&>& edit = {}, const QStringList& moreArguments = {});
    /// Until the player is registered, and the chat stories' server is connected.
    void WaitForChatServer();

    chat::ModuleC& Chat() const { return Service<chat::ModuleC>(); }
};

} // namespace fablewick
