#include "services/widgets/SmartButton.h"

#include <algorithm>

#include "engine/core/Files.h"

namespace tessaroune {
namespace {

constexpr const char* countdownTimer = "longPressCountdown";
constexpr const char* repeatTimer = "longPressRepeat";

/// The column or row of a mask that is `count` long, `distance` from its left or top edge.
int maskIndex(float distance, int count) {
    return static_cast<int>(std::clamp(distance, 1.0F, static_cast<float>(count))) - 1;
}

}  // namespace

std::shared_ptr<SmartButton> SmartButton::create(const std::string& normal, const std::string& pressed,
                                                 const std::string& disabled) {
    return std::make_shared<SmartButton>(normal, pressed, disabled);
}

void SmartButton::addLongPressEventOnceListener(LongPressListener listener) {
    longPressOnceListener = std::move(listener);
}

void SmartButton::addLongPressEventListener(LongPressListener listener) {
    longPressListener = std::move(listener);
}

void SmartButton::onStateChanged(State state) {
    Button::onStateChanged(state);
    if (state == State::pressed) {
        scaleChildren(1 + zoomScale());
        longPressCountdown = longPressTriggerTime;
        schedule(countdownTimer, [this](float dt) { countDown(dt); });
    } else {
        scaleChildren(1);
        unschedule(countdownTimer);
        unschedule(repeatTimer);
    }
}

void SmartButton::scaleChildren(float scale) {
    // A copy: stopping an action releases what it captured, which may take a child away.
    for (const auto& child : std::vector(children())) {
        child->stopAllActions();
        child->setScale(scale);
    }
}

void SmartButton::countDown(float dt) {
    if (longPressCountdown > 0) {
        longPressCountdown -= dt;
        return;
    }
    notify(longPressOnceListener);
    // The listener may have ended the press, and then nothing would stop the repeats.
    if (state() != State::pressed) return;
    unschedule(countdownTimer);
    schedule(repeatTimer, [this](float) { notify(longPressListener); });
}

void SmartButton::notify(const LongPressListener& listener) {
    // A copy, because a listener may replace itself.
    if (const LongPressListener running = listener) running(*this);
}

void SmartButton::setPressIgnoreTransparent(bool ignore) {
    if (ignore == pressIgnoreTransparent) return;
    pressIgnoreTransparent = ignore;
    if (ignore) loadNormalTransparentInfo();
}

void SmartButton::loadNormalTransparentInfo() {
    buildMask(normalPicture()->readBack());
}

void SmartButton::loadNormalTransparentInfoFromFile() {
    buildMask(engine::decodeImage(engine::files().read(normalPicture()->name())).value_or(engine::Image{}));
}

void SmartButton::buildMask(const engine::Image& image) {
    transparentMaskWidth = image.width;
    transparentMaskHeight = image.height;
    transparentMask.clear();
    transparentMask.reserve(image.pixels.size());
    for (const engine::Color pixel : image.pixels) transparentMask.push_back(pixel.a == 0);
}

bool SmartButton::isTransparentAtPoint(engine::Point point) const {
    if (transparentMask.empty()) return false;
    const int column = maskIndex(point.x, transparentMaskWidth);
    const int row = maskIndex(normalPicture()->size().height - point.y, transparentMaskHeight);
    return transparentMask[static_cast<std::size_t>(row) * transparentMaskWidth + column];
}

bool SmartButton::hitTest(engine::Point world) const {
    return Button::hitTest(world) && !(pressIgnoreTransparent && isTransparentAtPoint(toLocal(world)));
}

}  // namespace tessaroune
