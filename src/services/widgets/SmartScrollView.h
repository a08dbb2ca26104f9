#pragma once

#include <memory>

#include "engine/ui/ZoomView.h"

namespace tessaroune {

/// A view that zooms from half to one and a half times. While it is dragged or coasts, its range is that
/// of content scaled about its centre; it still comes to rest in the base view's range.
class SmartScrollView : public engine::ZoomView {
public:
    static constexpr engine::Size defaultViewSize{200, 200};

    static std::shared_ptr<SmartScrollView> create(engine::Size viewSize = defaultViewSize,
                                                   std::shared_ptr<engine::Node> container = nullptr);

    /// Sets the view up to bounce and to scroll both ways. Without a container it makes an empty layer.
    bool initWithViewSize(engine::Size viewSize, std::shared_ptr<engine::Node> container);

    /// The ends of the centred range.
    engine::Point maxContainerOffset() const;
    engine::Point minContainerOffset() const;

    /// One frame of the coasting that follows a drag or a pinch.
    void deaccelerateScrolling(float dt);

protected:
    engine::Point resist(engine::Point move) const override;
    void coast(float dt) override { deaccelerateScrolling(dt); }

private:
    Range centredRange() const { return {minContainerOffset(), maxContainerOffset()}; }
};

}  // namespace tessaroune
