#include "services/widgets/SmartText.h"

#include "engine/core/Utf8.h"
#include "engine/text/FontFinder.h"
#include "engine/ui/WidgetFactory.h"

namespace tessaroune {
namespace {

using Edge = engine::TextEffects::Edge;

constexpr const char* defaultFontName = "Thonburi";
constexpr float defaultFontSize = 10;
constexpr engine::Point pressedScaleOffset{0.5F, 0.5F};

const engine::WidgetRegistration registration("SmartText", [] { return SmartText::create(); });

}  // namespace

std::shared_ptr<SmartText> SmartText::create() {
    return std::make_shared<SmartText>();
}

std::shared_ptr<SmartText> SmartText::create(const std::string& text, const std::string& fontName,
                                             float fontSize) {
    auto widget = create();
    widget->setFontName(fontName);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

SmartText::SmartText() : label_(std::make_shared<engine::Label>("", defaultFontName, defaultFontSize)) {
    addPart(label_, -1);
}

// The text and its colours

void SmartText::setString(const std::string& text) {
    if (text == label_->text()) return;
    resetTextColor();
    auto markup = engine::decodeUtf8(text);
    if (!markup) return;

    TaggedText tagged = readTags(std::move(*markup));
    tagRanges = std::move(tagged.ranges);
    label_->setText(tagged.text.value_or("ERROR"));
    fitToLabel();
}

std::shared_ptr<engine::Node> SmartText::getLetter(int index) {
    return index < 0 ? nullptr : label_->letter(index);
}

void SmartText::setTextColor(const std::string& name, engine::Color color) {
    for (const TagRange& range : tagRanges) {
        if (range.name != name) continue;
        for (int index = range.first; index < range.end; ++index) {
            if (const auto letter = getLetter(index)) letter->setColor(color);
        }
    }
}

void SmartText::resetTextColor() {
    // The label's children are the letter sprites made so far; the other letters have the colour already.
    for (const auto& letter : label_->children()) letter->setColor(label_->textColor());
}

// Font and size

void SmartText::setFontName(const std::string& name) {
    fontType = engine::isFontAsset(name) ? FontType::file : FontType::system;
    label_->setFont(name, getFontSize());
    fitToLabel();
}

void SmartText::setFontSize(float size) {
    label_->setFont(getFontName(), size);
    fitToLabel();
}

void SmartText::setIgnoresContentSize(bool ignores) {
    ignoresContentSize_ = ignores;
    fitToLabel();
}

void SmartText::setContentSize(engine::Size size) {
    customSize_ = size;
    fitToLabel();
}

void SmartText::setTextAreaSize(engine::Size size) {
    label_->setDimensions(size);
    if (!ignoresContentSize_) customSize_ = size;
    fitToLabel();
}

engine::Size SmartText::getAutoRenderSize() {
    if (ignoresContentSize_) return rendererSize();
    label_->setDimensions({});
    const engine::Size unconfined = rendererSize();
    label_->setDimensions(contentSize());
    return unconfined;
}

void SmartText::fitToLabel() {
    if (!ignoresContentSize_) label_->setDimensions(customSize_);
    const engine::Size label = rendererSize();
    Widget::setContentSize(ignoresContentSize_ ? label : customSize_);
    normalScale_ =
        label.isEmpty() ? engine::Point{1, 1} : engine::Point{width() / label.width, height() / label.height};
    label_->setScale(normalScale_);
    label_->setPosition({width() / 2, height() / 2});
}

void SmartText::onStateChanged(State state) {
    if (!touchScaleEnabled_ || state == State::disabled) return;
    label_->setScale(state == State::pressed ? normalScale_ + pressedScaleOffset : normalScale_);
}

// Effects

void SmartText::enableShadow(engine::Color color, engine::Point offset, float blurRadius) {
    engine::TextEffects effects = label_->effects();
    effects.shadow = {color, offset, blurRadius};
    label_->setEffects(effects);
}

void SmartText::enableOutline(engine::Color color, float size) {
    if (size > 0) setEdge(Edge::outline, color, size);
}

void SmartText::enableGlow(engine::Color color) {
    if (fontType == FontType::file) setEdge(Edge::glow, color, 0);
}

void SmartText::setEdge(Edge edge, engine::Color color, float outlineSize) {
    label_->setEffects({label_->effects().shadow, edge, color, outlineSize});
    fitToLabel();
}

void SmartText::disableEffect() {
    label_->setEffects({});
    fitToLabel();
}

void SmartText::disableEffect(Effect effect) {
    engine::TextEffects effects = label_->effects();
    if (effect == Effect::shadow) {
        effects.shadow.reset();
    } else if (effects.edge == (effect == Effect::outline ? Edge::outline : Edge::glow)) {
        effects = {.shadow = effects.shadow};
    }
    label_->setEffects(effects);
    fitToLabel();
}

void SmartText::copySpecialProperties(const Widget& model) {
    const auto* other = dynamic_cast<const SmartText*>(&model);
    if (!other) return;
    setFontName(other->getFontName());
    setFontSize(other->getFontSize());
    setTextColor(other->getTextColor());
    setString(other->getString());
    setTouchScaleChangeEnabled(other->touchScaleEnabled_);
    setTextHorizontalAlignment(other->getTextHorizontalAlignment());
    setTextVerticalAlignment(other->getTextVerticalAlignment());
    setIgnoresContentSize(other->ignoresContentSize_);
    setTextAreaSize(other->getTextAreaSize());
    setContentSize(other->contentSize());
    if (other->getLabelEffectType() == Edge::glow) enableGlow(other->getEffectColor());
    if (other->getLabelEffectType() == Edge::outline)
        enableOutline(other->getEffectColor(), other->getOutlineSize());
    if (other->isShadowEnabled()) {
        enableShadow(other->getShadowColor(), other->getShadowOffset(), other->getShadowBlurRadius());
    }
}

}  // namespace tessaroune
