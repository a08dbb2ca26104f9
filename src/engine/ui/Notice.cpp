#include "engine/ui/Notice.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr Color veilColor{0, 0, 0, 160};
constexpr Color panelColor{250, 250, 250};
constexpr Color textColor{30, 30, 30};
constexpr Color buttonColor{60, 60, 60};

constexpr float widestPanel = 560;
constexpr float screenMargin = 30;
constexpr float padding = 30;
constexpr float titleSize = 30;
constexpr float textSize = 24;
constexpr float gapBelowTitle = 16;
constexpr float gapAboveButton = 30;
constexpr float buttonHeight = 72;
constexpr float captionSize = 28;

std::shared_ptr<ColorBox> box(Size size, Color color) {
    auto made = std::make_shared<ColorBox>();
    made->setContentSize(size);
    made->setColor(color);
    made->setOpacity(color.a);
    return made;
}

std::shared_ptr<Label> words(const std::string& text, float size, float width, Color color) {
    // The default face, which has the letters of every language that the engine shows.
    auto made = std::make_shared<Label>(text, "", size, Size{width, 0}, HAlign::center);
    made->setColor(color);
    return made;
}

}  // namespace

std::shared_ptr<Node> makeNotice(const std::string& title, const std::string& text) {
    const Size screen = director().visibleSize();
    auto notice = std::make_shared<Layer>();
    notice->addChild(box(screen, veilColor));

    const float width = std::min(widestPanel, screen.width - 2 * screenMargin);
    const float inner = width - 2 * padding;
    const auto heading = words(title, titleSize, inner, textColor);
    const auto body = words(text, textSize, inner, textColor);
    // What does not fit the screen is cut off at the bottom of the text.
    const float roomForBody = screen.height - 2 * screenMargin - 2 * padding - heading->height() -
                              gapBelowTitle - gapAboveButton - buttonHeight;
    if (body->height() > roomForBody) body->setDimensions({inner, std::max(roomForBody, 0.0F)});
    const float height =
        2 * padding + heading->height() + gapBelowTitle + body->height() + gapAboveButton + buttonHeight;

    const auto panel = box({width, height}, panelColor);
    panel->setPosition({(screen.width - width) / 2, (screen.height - height) / 2});
    notice->addChild(panel);

    float top = height - padding;
    heading->setPosition({width / 2, top - heading->height() / 2});
    panel->addChild(heading);
    top -= heading->height() + gapBelowTitle;
    body->setPosition({width / 2, top - body->height() / 2});
    panel->addChild(body);

    const auto button = std::make_shared<Layout>(Size{inner, buttonHeight});
    button->setPosition({padding, padding});
    button->setTouchEnabled(true);
    button->addChild(box({inner, buttonHeight}, buttonColor));
    const auto caption = words(noticeButtonCaption, captionSize, inner, white);
    caption->setPosition({inner / 2, buttonHeight / 2});
    button->addChild(caption);
    button->setClickListener([notice = notice.get()](Widget&) { notice->removeFromParent(); });
    panel->addChild(button);
    return notice;
}

}  // namespace engine
