#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// Text in a TrueType font, white and anchored at its centre. It takes no touches.
///
/// A font is an asset's name; "#SC" after the name of a collection picks the face whose family ends so.
class Label : public Node {
public:
    /// With dimensions the text wraps and aligns in that box, and lines that do not fit its height are
    /// not drawn. Without, the label is as large as its text.
    Label(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
          HAlign horizontal = HAlign::left, VAlign vertical = VAlign::top);
    ~Label() override;

    const std::string& text() const;
    void setText(const std::string& text);

    Size dimensions() const;
    void setDimensions(Size dimensions);
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);

    /// Every line of the text, whether or not it fits the box.
    int lineCount() const;

    /// The font's own until it is set. Height added to a line lies below its letters.
    float lineHeight() const;
    void setLineHeight(float height);

    /// Added to the line height between two lines.
    void setLineSpacing(float spacing);

    /// The room that the text itself takes: its widest line, and all of its lines.
    Size textSize() const;

    /// The box, or else the text's size. Setting it changes neither the wrapping nor the placing.
    Size contentSize() const override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

}  // namespace engine
