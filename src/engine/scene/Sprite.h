#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// A picture, anchored at its centre and as large as the picture. It takes no touches.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture = {});
    explicit Sprite(std::shared_ptr<Picture> picture);

    const std::shared_ptr<Picture>& picture() const { return picture_; }

    /// The sprite takes the new picture's size.
    void setPicture(const std::string& picture);
    void setPicture(std::shared_ptr<Picture> picture);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::shared_ptr<Picture> picture_;
};

/// A rectangle in the node's colour and opacity, anchored at its bottom-left corner.
class ColorBox : public Node {
protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

/// A sprite that fills any content size: the middle third of its picture stretches each way, the
/// corners do not.
class NineSliceSprite : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

/// A sprite that shows a share of its picture, filling from the bottom up.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    /// Held to 0..100.
    void setPercentage(float percentage);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    float percentage_ = 0;
};

}  // namespace engine
