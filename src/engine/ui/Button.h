#pragma once

#include <memory>
#include <string>

#include "engine/scene/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture that swallows touches, as large as its normal picture. An empty pressed or disabled
/// picture means the normal one. Pressing changes the picture, never the button's scale.
class Button : public Widget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressed = {},
                    const std::string& disabled = {});

    const std::shared_ptr<Picture>& normalPicture() const { return normal_; }
    void setNormalPicture(const std::string& normal);

    /// The picture of the current state.
    const std::shared_ptr<Picture>& picture() const;

    /// The share by which a subclass may grow what lies on the button while it is pressed.
    float zoomScale() const { return zoomScale_; }
    void setZoomScale(float share) { zoomScale_ = share; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
    std::shared_ptr<Widget> createCloneInstance() const override { return std::make_shared<Button>(); }
    void copySpecialProperties(const Widget& model) override;

private:
    std::shared_ptr<Picture> normal_;
    std::shared_ptr<Picture> pressed_;
    std::shared_ptr<Picture> disabled_;
    float zoomScale_ = 0.1F;
};

/// A group of picture items at (0, 0).
class Menu : public Layer {
public:
    std::shared_ptr<Button> addItem(const std::string& normal, const std::string& pressed,
                                    Widget::ClickListener onClick);
};

}  // namespace engine
