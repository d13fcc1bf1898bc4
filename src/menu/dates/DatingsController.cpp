/*
 * Keeps the configuration of the dating stories, builds their row from it and tracks the open
 * story page. Init has to run before InstantiateDatingsBlock, which dereferences the
 * configuration.
 */
#include "menu/dates/DatingsController.h"

#include "core/GameController.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "menu/MenuUIController.h"
#include "menu/dates/DatesBlock.h"
#include "platform/scene/Stage.h"

namespace fablewick {

Node* DatingsController::InstantiateDatingsBlock(Node& parent) {
    auto* block = Stage::Current().Open<Dates::DatesBlock>("DatesBlock", parent, GC);
    block->Init(*config);
    return &block->Host();
}

void DatingsController::OpenDatePage(const QString& bookId) {
    if (!GC.MenuUI->CheckBookIsReady(bookId))
        return;
    auto* page = Stage::Current().Open<Dates::DatePage>("DatePage", CanvasOf(Layer::MenuWindows), GC);
    page->Init(*GC.ServerM->getBookInfoByID(bookId));
    page_ = &page->Host();
}

bool DatingsController::CloseDatePage() {
    // The page can also destroy itself through its own button; page_ is then null and the answer
    // is false.
    const bool open = page_ && page_->IsShown();
    if (open)
        page_->Destroy();
    return open;
}

void DatingsController::UnlockDatings() {
    GC.DataC->Data.Stats.DatingsIsUnlocked = true;
    GC.DataC->Save();
}

void DatingsController::Init(const ServerDatesConfig& datesConfig) {
    // A copy is kept, so the caller's configuration need not outlive this call.
    config = std::make_shared<ServerDatesConfig>(datesConfig);
}

} // namespace fablewick
