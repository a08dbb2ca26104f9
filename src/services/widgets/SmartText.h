#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "services/widgets/TagMarkup.h"

namespace tessaroune {

/// A text widget whose tagged spans can be coloured by name:
///
///     auto text = SmartText::create("Hello {tag=\"who\"}World{/tag}!", font, 24);
///     text->setTextColor("who", red);
///
/// The widget factory knows it as "SmartText".
class SmartText : public engine::Widget {
public:
    enum class FontType { system = 0, file = 1 };
    enum class Effect { outline, shadow, glow };

    static std::shared_ptr<SmartText> create();
    static std::shared_ptr<SmartText> create(const std::string& text, const std::string& fontName,
                                             float fontSize);

    SmartText();

    // The text

    /// Malformed markup shows "ERROR"; invalid UTF-8 leaves the text as it was.
    void setString(const std::string& text);
    /// Without the markup.
    const std::string& getString() const { return label_->text(); }
    std::size_t getStringLength() const { return label_->letterCount(); }
    const std::vector<TagRange>& getTagRanges() const { return tagRanges; }

    /// Null beyond the text.
    std::shared_ptr<engine::Node> getLetter(int index);

    // Colours

    engine::Color getTextColor() const { return label_->textColor(); }
    void setTextColor(engine::Color color) { label_->setTextColor(color); }

    /// Colours the letters of every range of that name. The alpha is ignored.
    void setTextColor(const std::string& name, engine::Color color);
    void resetTextColor();

    // The font

    const std::string& getFontName() const { return label_->font(); }
    float getFontSize() const { return label_->fontSize(); }
    FontType getType() const { return fontType; }

    /// A font file's name, or else a system font's.
    void setFontName(const std::string& name);
    void setFontSize(float size);

    // Size and alignment

    /// By default the widget is as large as its label. When it does not ignore its content size, the text
    /// is laid out in the size that was last set.
    void setIgnoresContentSize(bool ignores);
    void setContentSize(engine::Size size) override;

    engine::Size getTextAreaSize() const { return label_->dimensions(); }
    void setTextAreaSize(engine::Size size);

    /// The size that the text would take if the widget's own did not confine it.
    engine::Size getAutoRenderSize();

    engine::HAlign getTextHorizontalAlignment() const { return label_->horizontalAlignment(); }
    engine::VAlign getTextVerticalAlignment() const { return label_->verticalAlignment(); }
    void setTextHorizontalAlignment(engine::HAlign alignment) { label_->setHorizontalAlignment(alignment); }
    void setTextVerticalAlignment(engine::VAlign alignment) { label_->setVerticalAlignment(alignment); }

    /// Whether the text grows while the widget is pressed.
    bool isTouchScaleChangeEnabled() const { return touchScaleEnabled_; }
    void setTouchScaleChangeEnabled(bool enabled) { touchScaleEnabled_ = enabled; }

    // Effects. An outline and a glow replace each other.

    void enableShadow(engine::Color color = engine::black, engine::Point offset = {2, -2},
                      float blurRadius = 0);
    void enableOutline(engine::Color color, float size = 1);
    /// Only in a font that comes from a file.
    void enableGlow(engine::Color color);
    void disableEffect();
    void disableEffect(Effect effect);

    bool isShadowEnabled() const { return label_->effects().shadow.has_value(); }
    engine::Point getShadowOffset() const { return shadow().offset; }
    float getShadowBlurRadius() const { return shadow().blurRadius; }
    engine::Color getShadowColor() const { return shadow().color; }
    float getOutlineSize() const { return label_->effects().outlineSize; }
    engine::TextEffects::Edge getLabelEffectType() const { return label_->effects().edge; }
    engine::Color getEffectColor() const { return label_->effects().edgeColor; }

    // As a widget

    std::string description() const override { return "Label"; }
    engine::Label& renderer() const { return *label_; }
    engine::Size rendererSize() const { return label_->contentSize(); }

protected:
    void onStateChanged(State state) override;
    std::shared_ptr<Widget> createCloneInstance() const override { return create(); }

    /// The copy shows the same text, but has no tag ranges.
    void copySpecialProperties(const Widget& model) override;

private:
    engine::TextEffects::Shadow shadow() const {
        return label_->effects().shadow.value_or(engine::TextEffects::Shadow{});
    }
    void setEdge(engine::TextEffects::Edge edge, engine::Color color, float outlineSize);
    void fitToLabel();

    std::shared_ptr<engine::Label> label_;
    engine::Size customSize_;
    engine::Point normalScale_{1, 1};
    bool ignoresContentSize_ = true;
    bool touchScaleEnabled_ = false;
    FontType fontType = FontType::system;
    std::vector<TagRange> tagRanges;
};

}  // namespace tessaroune
