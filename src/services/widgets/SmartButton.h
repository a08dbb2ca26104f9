#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Image.h"
#include "engine/ui/Button.h"

namespace tessaroune {

/// The push button of every screen. What has been added to it grows while it is pressed. It can also
/// report a long press, and let touches through its transparent pixels.
class SmartButton : public engine::Button {
public:
    using LongPressListener = std::function<void(SmartButton& sender)>;

    using Button::Button;

    /// An empty pressed or disabled picture means the normal one.
    static std::shared_ptr<SmartButton> create(const std::string& normal = {},
                                               const std::string& pressed = {},
                                               const std::string& disabled = {});

    /// Takes effect at the next press.
    void setLongPressTriggerTime(float seconds) { longPressTriggerTime = seconds; }

    /// Called once when a press has lasted the trigger time. Replaces the former listener.
    void addLongPressEventOnceListener(LongPressListener listener);

    /// Called every frame after that, until the press ends. Replaces the former listener.
    void addLongPressEventListener(LongPressListener listener);

    /// Switching it on builds the mask from the current normal picture.
    void setPressIgnoreTransparent(bool ignore);

    /// Build the mask, from the normal picture's texture or from its file.
    void loadNormalTransparentInfo();
    void loadNormalTransparentInfoFromFile();

    /// `point` is in the button's own coordinates; one outside reads the nearest edge. Without a mask
    /// everything is opaque.
    bool isTransparentAtPoint(engine::Point point) const;

    bool hitTest(engine::Point world) const override;

protected:
    void onStateChanged(State state) override;

private:
    void scaleChildren(float scale);
    void countDown(float dt);
    void notify(const LongPressListener& listener);
    void buildMask(const engine::Image& image);

    float longPressTriggerTime = 1;
    float longPressCountdown = 1;
    LongPressListener longPressListener;
    LongPressListener longPressOnceListener;
    bool pressIgnoreTransparent = false;
    int transparentMaskWidth = 0;
    int transparentMaskHeight = 0;
    std::vector<bool> transparentMask;  ///< Row by row from the top.
};

}  // namespace tessaroune
