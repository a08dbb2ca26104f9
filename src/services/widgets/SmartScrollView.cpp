#include "services/widgets/SmartScrollView.h"

namespace tessaroune {
namespace {

constexpr float leastZoom = 0.5F;
constexpr float mostZoom = 1.5F;

}  // namespace

using engine::Point;

std::shared_ptr<SmartScrollView> SmartScrollView::create(engine::Size viewSize,
                                                         std::shared_ptr<engine::Node> container) {
    auto view = std::make_shared<SmartScrollView>();
    view->initWithViewSize(viewSize, std::move(container));
    return view;
}

bool SmartScrollView::initWithViewSize(engine::Size viewSize, std::shared_ptr<engine::Node> container) {
    setContainer(std::move(container));
    setContentSize(viewSize);
    setScrollListener({});
    setBounces(true);
    setDirection(Direction::both);
    setZoomLimits(leastZoom, mostZoom);
    return true;
}

Point SmartScrollView::maxContainerOffset() const {
    const Point scale = container().scale();
    return Point{container().width() * (scale.x - 1), container().height() * (scale.y - 1)} * 0.5F;
}

Point SmartScrollView::minContainerOffset() const {
    return range().min + maxContainerOffset();
}

Point SmartScrollView::resist(Point move) const {
    const Range limits = centredRange();
    const float y = contentOffset().y;
    if (direction() == Direction::both && (y < limits.min.y || y > limits.max.y)) move.y = 0;
    return damped(move, limits);
}

void SmartScrollView::deaccelerateScrolling(float /*dt*/) {
    coastWithin(centredRange());
}

}  // namespace tessaroune
