#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"

namespace engine {

/// A clipped window, anchored at (0, 0), onto a container that one finger drags and two fingers zoom. It
/// coasts after a drag and bounces back into range. Its content size is the size of the view; its
/// children lie in the container.
class ZoomView : public Node {
public:
    enum class Direction { horizontal = 0, vertical = 1, both = 2 };

    /// Content offsets, both ends included. For content smaller than the view `min` lies above `max`.
    struct Range {
        Point min;
        Point max;
    };

    ZoomView();

    void addChild(std::shared_ptr<Node> child, int zOrder = 0) override;
    void removeAllChildren() override;
    void setContentSize(Size size) override;

    Node& container() const { return *container_; }
    /// Anchors it at (0, 0) and puts it there. Null means an empty layer, as a new view has.
    void setContainer(std::shared_ptr<Node> container);
    /// Unscaled. Also fixes how far the content may coast beyond its range.
    void setContainerSize(Size size);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    /// On by default. When off, the content never leaves its range.
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// The container's bottom-left corner in the view.
    Point contentOffset() const { return container_->position(); }
    void setContentOffset(Point offset);
    void setScrollListener(std::function<void(ZoomView& sender)> listener);

    /// The offsets at which the content fills the view.
    Range range() const;

    /// Zooms about the middle of a pinch, or else of the view. Both limits are 1 until they are set.
    float zoomScale() const { return container_->scale().x; }
    void setZoomScale(float scale);
    void setZoomLimits(float least, float most);

protected:
    /// How far the content follows a move of the finger.
    virtual Point resist(Point move) const { return damped(move, range()); }

    /// One frame of coasting.
    virtual void coast(float /*dt*/) { coastWithin(range()); }

    /// Slows a move on each axis on which the content is outside `limits`.
    Point damped(Point move, const Range& limits) const;

    /// Ends when it is slow or meets a limit, and then brings the content back into `range`. The limits
    /// are `rigid` for a view that does not bounce, and else a fifth of the view beyond `range`.
    void coastWithin(const Range& rigid);

    void onExit() override;

private:
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    void drag(Point point);
    void release(const Touch& touch, bool lifted);
    float pinchLength() const;
    Point alongDirection(Point move) const;
    void returnIntoRange();
    void notifyScrolled();

    std::shared_ptr<Node> container_;
    Direction direction_ = Direction::both;
    bool bounces_ = true;
    float leastZoom_ = 1;
    float mostZoom_ = 1;
    Range elasticLimits_;
    std::function<void(ZoomView&)> scrollListener_;
    Lifetime lifetime_;

    std::vector<Touch> touches_;
    Point touchPoint_;      ///< The finger's last place, or the middle of a pinch, in the view.
    Point scrollDistance_;  ///< The last step of the drag; then the step of the coasting.
    float touchLength_ = 0;
    bool dragging_ = false;
    bool moved_ = false;
};

}  // namespace engine
