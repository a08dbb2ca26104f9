#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// What is drawn beneath a label's letters. Lengths are in design units.
struct TextEffects {
    enum class Edge { none, outline, glow };
    struct Shadow {
        Color color = black;
        Point offset{2, -2};
        float blurRadius = 0;
    };

    std::optional<Shadow> shadow{};
    Edge edge = Edge::none;
    Color edgeColor = black;
    float outlineSize = 0;
};

struct TextLayout;

/// Text in a TrueType font, white and anchored at its centre. It takes no touches.
///
/// A font is an asset's name; "#SC" after the name of a collection picks the face whose family ends so.
/// Any other name is a family of the system's, and the default face stands in for what is not there.
class Label : public Node {
public:
    /// With dimensions the text wraps and aligns in that box, and lines that do not fit its height are
    /// not drawn. Without, the label is as large as its text.
    Label(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
          HAlign horizontal = HAlign::left, VAlign vertical = VAlign::top);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    void setFont(const std::string& font, float fontSize);

    /// Along a side of 0 the label is as large as its text.
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    HAlign horizontalAlignment() const { return horizontal_; }
    VAlign verticalAlignment() const { return vertical_; }
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);

    /// A text that needs a second line is drawn as far as fits the first, followed by three dots. `text`
    /// stays whole; the measures and the letters are those of what is drawn.
    void abridgeToOneLine();

    /// Every line of the text, whether or not it fits the box.
    int lineCount() const;

    /// The lines whose letters fit the box. Fewer than `lineCount` means that the text is cut short.
    int drawnLineCount() const;

    /// Whether a replacement is drawn for a character that the font lacks, or for invalid UTF-8.
    bool hasMissingGlyphs() const;

    /// The font's own until it is set. Height added to a line lies below its letters.
    float lineHeight() const;
    void setLineHeight(float height);

    /// Added to the line height between two lines.
    void setLineSpacing(float spacing);

    /// The room that the text itself takes: its widest line, and all of its lines.
    Size textSize() const;

    /// The box, or else the text's size. Setting it changes neither the wrapping nor the placing.
    Size contentSize() const override;

    /// Colour and opacity together. Letters that had the former colour follow.
    Color textColor() const { return tint(); }
    void setTextColor(Color color);

    const TextEffects& effects() const { return effects_; }
    void setEffects(const TextEffects& effects);

    // Letters: the characters of the text, blanks and line feeds included.

    std::size_t letterCount() const;

    /// Where a letter lies in the label, as high as the font's own line. One past the last has no width
    /// and lies at the end of the text.
    Rect letterBounds(std::size_t index) const;

    /// The sprite of one letter, anchored at its centre: colouring, moving, scaling, fading or hiding it
    /// does so to the letter. It returns to its place when the layout changes. Null beyond the text.
    std::shared_ptr<Node> letter(std::size_t index);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct Pass;

    const TextLayout& layout() const;
    float naturalLineHeight() const;
    float heightOfLines(int count) const;
    float outlineMargin() const;

    /// The top-left corner of a line.
    Point lineOrigin(std::size_t line) const;

    void relayOut();
    void rearrange();
    void place(Node& sprite, std::size_t index) const;
    void drawPass(Canvas& canvas, const Transform& toWorld, const Pass& pass) const;

    std::string text_;
    std::string font_;
    float fontSize_;
    Size dimensions_;
    HAlign horizontal_;
    VAlign vertical_;
    std::optional<float> lineHeight_;
    float lineSpacing_ = 0;
    bool abridges_ = false;
    TextEffects effects_;
    mutable std::shared_ptr<const TextLayout> layout_;  ///< Null until somebody needs it.
    std::map<std::size_t, std::shared_ptr<Node>> letters_;
};

}  // namespace engine
