#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

class GameController;
class Node;
struct ServerDatesConfig;

/// Dating stories: their line in the main menu, and the page that a tile opens.
class DatingsController : public Component {
public:
    explicit DatingsController(GameController& gc) : GC(gc) {}

    void Init(const ServerDatesConfig& datesConfig);
    Node* InstantiateDatingsBlock(Node& parent);
    void OpenDatePage(const QString& bookId);
    /// False when no page was open.
    bool CloseDatePage();

    void UnlockDatings();
    bool isDatingUnlocked() const { return true; }

private:
    GameController& GC;
    std::shared_ptr<const ServerDatesConfig> config;
    QPointer<Node> page_;
};

} // namespace fablewick
