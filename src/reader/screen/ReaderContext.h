#pragma once

#include "reader/screen/PartFinder.h"

namespace fablewick {

class BookController;
class BundlesController;
class GameController;
class Package;
struct AJLinkerMeta;

/// What the concerns of one reader screen share.
struct ReaderContext {
    enum class Feel {
        Plain,
        Scales,
        ScalesAndClicks,
    };

    ReaderContext(GameController& gc, BookController& bookController, NodeComponent& owner, QString bookId,
                  bool standardised);

    /// Runs the action when a tap ends on the node.
    void AssignHandler(Feel feel, Node& node, Action action) const;
    /// Builds a built-in template.
    Node& Instantiate(const QString& name, Node& parent) const;
    /// 1 on a screen of 9:16, less on a taller and more on a wider one.
    qreal AspectDiff() const;
    bool IsReadAutomatically() const;

    GameController& GC;
    BookController& DC;
    BundlesController& BC;
    const AJLinkerMeta& Meta;
    /// Routines and callbacks end with it.
    NodeComponent& screen;
    const QString BookID;
    const bool StandartizedUI;
    bool LockEscapeHandlerState = false;

    Node& RootTF;
    PartFinder parts{RootTF};
    /// The background, the portraits and the top bar.
    Node& sceneRoot = parts.Need(RootTF, "TopAndCharacter/Root");
    Node& topBlock = parts.Need(sceneRoot, "TopBlock");
    Node& textRoot = parts.Need(RootTF, "TextAndChoices/Root");
    Node& WindowsRoot = parts.Optional(RootTF, "TextAndChoices/WindowsAndNotifications");
};

/// Builds a data-only template whose pictures and fonts lie in that package.
Result<Node*> LoadPackagedTemplate(const Result<QByteArray>& json, const Package& package, Node& parent);

} // namespace fablewick
