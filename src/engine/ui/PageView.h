#pragma once

#include <functional>
#include <memory>

#include "engine/ui/DragView.h"

namespace engine {

/// Pages side by side, each as wide as the view, turned by a swipe.
class PageView : public DragView {
public:
    explicit PageView(Size size);

    /// Adds a page, anchored at its bottom-left corner, right of the others.
    void addPage(std::shared_ptr<Node> page);
    int pageCount() const { return static_cast<int>(content().children().size()); }

    int currentPage() const { return currentPage_; }
    /// Shows a page at once, without telling the listener.
    void setCurrentPage(int index);

    /// Called when a swipe has come to rest, on whichever page.
    void setPageTurnListener(std::function<void(PageView& sender)> listener);

protected:
    void onDragged(float distance) override;
    void onReleased(float velocity) override;

private:
    Point restingPlace() const;

    int currentPage_ = 0;
    bool dragged_ = false;
    std::function<void(PageView&)> pageTurnListener_;
};

}  // namespace engine
