/*
 * Gathers the controllers, the book's meta data and the template's main parts for one reader
 * screen, and adds the tap handling, template building and screen proportions that its concerns
 * share.
 */
#include "reader/screen/ReaderContext.h"

#include "core/GameController.h"
#include "core/sound/SoundC.h"
#include "core/widgets/ButtonAnimations.h"
#include "platform/Platform.h"
#include "platform/scene/DataTemplate.h"
#include "platform/storage/Package.h"
#include "story/AIReader.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"

namespace fablewick {

// The part references are looked up during construction in the order of declaration, so RootTF and
// then parts have to be declared before them.
ReaderContext::ReaderContext(GameController& gc, BookController& bookController, NodeComponent& owner,
                             QString bookId, bool standardised)
    : GC(gc), DC(bookController), BC(*bookController.BC), Meta(BC.Meta), screen(owner),
      BookID(std::move(bookId)), StandartizedUI(standardised), RootTF(owner.Host()) {}

void ReaderContext::AssignHandler(Feel feel, Node& node, Action action) const {
    node.SetBlocksPointer(true);
    if (feel != Feel::Plain)
        node.EnsureComponent<ButtonScaleStates>();
    // The sound comes after the action, and only for ScalesAndClicks.
    node.OnClick(&screen, [feel, action = std::move(action)] {
        action();
        if (feel == Feel::ScalesAndClicks)
            SoundC::Play(GameSoundE::M_DefaultClick);
    });
}

Node& ReaderContext::Instantiate(const QString& name, Node& parent) const {
    return *GC.platform.stage.Instantiate(name, parent);
}

// The stage's aspect is height over width: 20:9 gives 1.778 / 2.222 = 0.8, and 4:3 gives 1.333.
qreal ReaderContext::AspectDiff() const {
    return 1.7777778 / GC.platform.stage.Aspect();
}

bool ReaderContext::IsReadAutomatically() const {
    return DC.AutoReader().isActive();
}

// A failed read is passed on before anything is built under the parent.
Result<Node*> LoadPackagedTemplate(const Result<QByteArray>& json, const Package& package, Node& parent) {
    if (!json)
        return json.Failure();
    return LoadDataTemplate(*json, parent,
                            {.sprite = [&](const QString& name) { return package.LoadSprite(name); },
                             .font = [&](const QString& name) { return package.LoadFont(name); }});
}

} // namespace fablewick
