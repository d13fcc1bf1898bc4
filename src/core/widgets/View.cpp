/*
 * Builds a view's node tree on first need, then shows and hides that same tree.
 */
#include "core/widgets/View.h"

#include "platform/scene/Stage.h"

namespace fablewick {

View::View(QString templateName, Layer layer, QObject* controller)
    : templateName_(std::move(templateName)), layer_(layer), controller_(controller) {}

View::~View() {
    delete root_;
}

Node& View::Root() const {
    // A QPointer turns null when its node is deleted, so a lost root is built again here.
    if (!root_) {
        root_ = Stage::Current().Instantiate(templateName_, CanvasOf(layer_), controller_);
        root_->SetActive(false);
    }
    return *root_;
}

void View::Show() {
    Root().BringToFront();
    Root().SetActive(true);
}

void View::Hide() {
    if (root_)
        root_->SetActive(false);
}

} // namespace fablewick
