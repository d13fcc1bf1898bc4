#pragma once

#include "platform/scene/NodeComponent.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace fablewick {

class Node;
class ScrollArea;

/// A long list in a scroll area that has views for only the rows near its sight: a frame costs what it
/// shows, however many rows the list holds. It sits on the node that holds the rows, whose vertical layout
/// places them. Rows that have no view are stood for by two spacers, one before the views and one after,
/// as tall as those rows were when last seen, or as the average row until then. Whatever the node holds
/// besides follows the second spacer. When views come or go above what is seen, the list moves by as
/// much, so that the reader's eye stays on the same row.
class ListWindow : public NodeComponent {
    Q_OBJECT

public:
    /// Makes the view of a row as a child of the node (the window places it) and gives it.
    using Build = std::function<Node&(int index)>;

    ListWindow(ScrollArea& area, Build build, qreal rowGuess);
    ~ListWindow() override;

    /// Rows are counted from 0; those up to the count may be shown. A count that grows keeps the views.
    void SetCount(int count);
    int Count() const { return count_; }
    /// Destroys every view; the next settling builds those of the rows then in sight.
    void Clear();
    /// The view of a row, or null when it has none now.
    Node* View(int index) const;
    int FirstViewed() const { return first_; }
    int EndViewed() const { return first_ + int(views_.size()); }
    /// Shows the last rows, with the list at its end.
    void ShowEnd();
    /// Builds and gives back views until those near the sight are there, as each frame does.
    void Settle();
    /// Called when the views reach the last row and the sight comes near it: the owner may add rows.
    std::function<void()> onNearEnd;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    class Heights;

    qreal Spacing() const;
    /// The sight in the node's own coordinates, y downwards.
    std::pair<qreal, qreal> Sight() const;
    qreal Top(const Node& view) const;
    qreal Bottom(const Node& view) const;
    void Place(Node& view, int siblingIndex);
    void BuildBack();
    void BuildFront();
    void ReleaseBack();
    void ReleaseFront();
    void Remember(int index, const Node& view);
    void JumpTo(qreal y);
    void SizeSpacers();

    ScrollArea& area_;
    Build build_;
    std::unique_ptr<Heights> heights_;
    Node* before_ = nullptr;
    Node* after_ = nullptr;
    std::deque<Node*> views_;
    /// The view built last, whose height is to be known once it has been laid out.
    struct Fresh {
        int index;
        Node* view;
    };
    std::optional<Fresh> fresh_;
    int first_ = 0;
    int count_ = 0;
    bool settling_ = false;
};

} // namespace fablewick
