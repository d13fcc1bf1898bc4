#include "platform/scene/ListWindow.h"

#include "platform/scene/LayoutGroup.h"
#include "platform/scene/Node.h"
#include "platform/scene/ScrollArea.h"

namespace fablewick {
namespace {

/// Views built in one frame at most, so that a jump across a long list spreads over a few frames.
constexpr int MostBuiltAtOnce = 64;

} // namespace

/// The height of each row as last seen, with its spacing, and sums of any run of them in logarithmic time.
/// A row not yet seen counts as the average of those seen, or as the guess before any.
class ListWindow::Heights {
public:
    explicit Heights(qreal guess) : guess_(guess), sums_(1, 0), counts_(1, 0) {}

    void Resize(int count) {
        if (count < int(values_.size())) {
            values_.resize(count);
            known_.resize(count);
            sums_.assign(1, 0);
            counts_.assign(1, 0);
            for (int i = 0; i < count; ++i)
                Grow();
            for (int i = 0; i < count; ++i)
                Add(i, values_[i], known_[i] ? 1 : 0);
            return;
        }
        values_.resize(count, 0);
        known_.resize(count, false);
        while (int(sums_.size()) < count + 1)
            Grow();
    }

    void Set(int index, qreal height) {
        if (index < 0 || index >= int(values_.size()))
            return;
        Add(index, height - values_[index], known_[index] ? 0 : 1);
        values_[index] = height;
        known_[index] = true;
    }

    /// The rows from `from` up to `to`, not included.
    qreal Sum(int from, int to) const {
        if (to <= from)
            return 0;
        const auto [heights, seen] = Prefix(to);
        const auto [heightsBefore, seenBefore] = Prefix(from);
        return heights - heightsBefore + qreal((to - from) - (seen - seenBefore)) * Average();
    }

    /// The row that lies that far below the first row's top.
    int IndexAt(qreal offset) const {
        int low = 0;
        int high = int(known_.size());
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            Sum(0, middle) <= offset ? low = middle : high = middle - 1;
        }
        return std::min(low, std::max(int(known_.size()) - 1, 0));
    }

private:
    qreal Average() const {
        const auto [heights, seen] = Prefix(int(known_.size()));
        return seen > 0 ? heights / seen : guess_;
    }

    std::pair<qreal, int> Prefix(int end) const {
        qreal heights = 0;
        int seen = 0;
        for (int i = end; i > 0; i -= i & -i) {
            heights += sums_[i];
            seen += counts_[i];
        }
        return {heights, seen};
    }

    void Add(int index, qreal height, int seen) {
        for (int i = index + 1; i < int(sums_.size()); i += i & -i) {
            sums_[i] += height;
            counts_[i] += seen;
        }
    }

    /// Adds one empty slot at the end of the tree, with the partial sums that it covers.
    void Grow() {
        const int i = int(sums_.size());
        qreal heights = 0;
        int seen = 0;
        for (int child = i - 1; child > i - (i & -i); child -= child & -child) {
            heights += sums_[child];
            seen += counts_[child];
        }
        sums_.push_back(heights);
        counts_.push_back(seen);
    }

    qreal guess_;
    std::vector<qreal> values_;
    std::vector<bool> known_;
    std::vector<qreal> sums_;
    std::vector<int> counts_;
};

ListWindow::ListWindow(ScrollArea& area, Build build, qreal rowGuess)
    : area_(area), build_(std::move(build)), heights_(std::make_unique<Heights>(rowGuess)) {}

ListWindow::~ListWindow() = default;

void ListWindow::Awake() {
    before_ = Host().AddChild("Before");
    after_ = Host().AddChild("After");
    before_->SetSiblingIndex(0);
    after_->SetSiblingIndex(1);
    SizeSpacers();
}

void ListWindow::Update(float) {
    Settle();
}

qreal ListWindow::Spacing() const {
    const auto* group = Host().GetComponent<LayoutGroup>();
    return group ? group->property("spacing").toReal() : 0;
}

std::pair<qreal, qreal> ListWindow::Sight() const {
    const QRectF sight = Host().mapRectFromItem(&area_, area_.boundingRect());
    return {sight.top(), sight.bottom()};
}

qreal ListWindow::Top(const Node& view) const {
    return view.position().y();
}

qreal ListWindow::Bottom(const Node& view) const {
    return view.position().y() + view.Height();
}

void ListWindow::SetCount(int count) {
    count = std::max(count, 0);
    // Rows past the new end lose their views; the first row may lie past it with no view at all.
    while (!views_.empty() && EndViewed() > count)
        ReleaseBack();
    first_ = std::min(first_, count);
    count_ = count;
    heights_->Resize(count);
    SizeSpacers();
}

void ListWindow::Clear() {
    fresh_.reset();
    while (!views_.empty())
        ReleaseBack();
    first_ = 0;
    SizeSpacers();
}

Node* ListWindow::View(int index) const {
    return index >= first_ && index < EndViewed() ? views_[index - first_] : nullptr;
}

void ListWindow::ShowEnd() {
    Clear();
    first_ = count_;
    SizeSpacers();
    area_.SetVerticalPosition(0);
    // Rows below that turn out shorter than guessed leave the end short of the bottom: once more.
    for (int pass = 0; pass < 2; ++pass) {
        Settle();
        area_.SetVerticalPosition(0);
    }
}

void ListWindow::Place(Node& view, int siblingIndex) {
    view.SetSiblingIndex(siblingIndex);
}

void ListWindow::BuildBack() {
    const int index = EndViewed();
    Node& view = build_(index);
    fresh_ = {index, &view};
    views_.push_back(&view);
    Place(view, int(views_.size()));
}

void ListWindow::BuildFront() {
    Node& view = build_(--first_);
    fresh_ = {first_, &view};
    views_.push_front(&view);
    Place(view, 1);
}

void ListWindow::Remember(int index, const Node& view) {
    heights_->Set(index, view.IsActive() ? view.Height() + Spacing() : 0);
}

void ListWindow::ReleaseBack() {
    Node* view = views_.back();
    views_.pop_back();
    Remember(EndViewed(), *view);
    view->Destroy();
}

void ListWindow::ReleaseFront() {
    Node* view = views_.front();
    views_.pop_front();
    Remember(first_++, *view);
    view->Destroy();
}

void ListWindow::SizeSpacers() {
    if (!before_)
        return;
    const qreal spacing = Spacing();
    const auto size = [spacing](Node& spacer, qreal height) {
        spacer.SetActive(height > 0);
        spacer.SetHeight(std::max(height - spacing, 0.0));
    };
    size(*before_, heights_->Sum(0, first_));
    size(*after_, heights_->Sum(EndViewed(), count_));
    after_->SetSiblingIndex(int(views_.size()) + 1);
}

void ListWindow::JumpTo(qreal y) {
    Clear();
    const auto* group = Host().GetComponent<LayoutGroup>();
    const qreal paddingTop = group ? group->property("padding").toList().value(1).toReal() : 0;
    first_ = count_ > 0 ? heights_->IndexAt(y - paddingTop) : 0;
    SizeSpacers();
}

void ListWindow::Settle() {
    if (settling_ || !before_)
        return;
    settling_ = true;
    Node::RebuildLayouts();
    auto [top, bottom] = Sight();
    // Views are built half a sight beyond it, and given back a sight and a half beyond.
    const qreal reach = (bottom - top) / 2;
    if (views_.empty() || Bottom(*views_.back()) < top - reach || Top(*views_.front()) > bottom + reach)
        JumpTo(top);

    // The row that the reader looks at stays where it is on the screen, even where the list was held at
    // its end while it settled.
    Node* anchor = nullptr;
    qreal anchorInSight = 0;
    const auto hold = [&] {
        SizeSpacers();
        Node::RebuildLayouts();
        if (fresh_) {
            Remember(fresh_->index, *fresh_->view);
            fresh_.reset();
            SizeSpacers();
            Node::RebuildLayouts();
        }
        std::tie(top, bottom) = Sight();
        if (!anchor) {
            const auto seen = std::ranges::find_if(views_, [&](Node* view) { return Bottom(*view) > top; });
            anchor = seen != views_.end() ? *seen : nullptr;
            anchorInSight = anchor ? Top(*anchor) - top : 0;
        }
        if (anchor && std::abs(Top(*anchor) - top - anchorInSight) > 0.01) {
            area_.Follow(Top(*anchor) - top - anchorInSight);
            std::tie(top, bottom) = Sight();
        }
    };
    hold();
    for (int built = 0; built < MostBuiltAtOnce; ++built) {
        if (EndViewed() < count_ && (views_.empty() || Bottom(*views_.back()) < bottom + reach))
            BuildBack();
        else if (first_ > 0 && Top(*views_.front()) > top - reach)
            BuildFront();
        else
            break;
        hold();
    }
    while (views_.size() > 1 && views_.front() != anchor && Bottom(*views_.front()) < top - 3 * reach)
        ReleaseFront();
    while (views_.size() > 1 && views_.back() != anchor && Top(*views_.back()) > bottom + 3 * reach)
        ReleaseBack();
    hold();
    settling_ = false;
    if (onNearEnd && EndViewed() == count_ && (views_.empty() || Bottom(*views_.back()) < bottom + reach))
        onNearEnd();
}

} // namespace fablewick
