#include "engine/ui/PageView.h"

#include <utility>

namespace engine {
namespace {

constexpr float turnSeconds = 0.2F;

/// A page turns when the drag, carried on for this long at its last speed, passes this share of it.
constexpr float carrySeconds = 0.15F;
constexpr float turningShare = 1.0F / 3;

}  // namespace

PageView::PageView(Size size) : DragView(Axis::horizontal) {
    Node::setContentSize(size);
}

void PageView::addPage(std::shared_ptr<Node> page) {
    // A page may hold a picture wider than itself, which must not show on its neighbours.
    auto window = std::make_shared<Node>();
    window->setContentSize(contentSize());
    window->setClipsChildren(true);
    window->setPosition({static_cast<float>(pageCount()) * width(), 0});
    window->addChild(std::move(page));
    content().addChild(std::move(window));
}

void PageView::setCurrentPage(int index) {
    currentPage_ = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    content().stopAllActions();
    content().setPosition(restingPlace());
}

void PageView::setPageTurnListener(std::function<void(PageView&)> listener) {
    pageTurnListener_ = std::move(listener);
}

Point PageView::restingPlace() const {
    return {-static_cast<float>(currentPage_) * width(), 0};
}

void PageView::onDragged(float distance) {
    dragged_ = true;
    content().stopAllActions();
    const float lastPage = -static_cast<float>(std::max(pageCount() - 1, 0)) * width();
    content().setPosition({std::clamp(content().x() + distance, lastPage, 0.0F), 0});
}

void PageView::onReleased(float velocity) {
    if (!std::exchange(dragged_, false)) return;
    const float pulled = content().x() - restingPlace().x + velocity * carrySeconds;
    if (pulled < -turningShare * width() && currentPage_ + 1 < pageCount()) ++currentPage_;
    if (pulled > turningShare * width() && currentPage_ > 0) --currentPage_;

    content().runAction(act::sequence({act::moveTo(turnSeconds, restingPlace()), act::call([this] {
                                           if (const auto listener = pageTurnListener_) listener(*this);
                                       })}));
}

}  // namespace engine
