#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// One line of characters cut from a strip of equal cells, anchored at its centre.
class CharMapLabel : public Node {
public:
    /// `first` is the character in the strip's leftmost cell.
    CharMapLabel(const std::string& text, const std::string& strip, Size cell, char first);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::string text_;
    std::shared_ptr<Picture> strip_;
    Size cell_;
    char first_;
};

}  // namespace engine
