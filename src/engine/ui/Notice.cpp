/*
 * Builds an alert as a tree of nodes: a veil as large as the screen, a panel on it, and a title, a
 * text and a button on the panel. Sizes are settled before anything is placed: the width comes
 * from the screen, the wrapped texts give their heights, and their sum gives the panel's. The look
 * is read when a notice is made, so setNoticeLook leaves those already built as they are.
 */
#include "engine/ui/Notice.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr float widestPanel = 560;
constexpr float screenMargin = 30;
constexpr float padding = 30;
constexpr float titleSize = 30;
constexpr float textSize = 24;
constexpr float gapBelowTitle = 16;
constexpr float gapAboveButton = 30;
// Only the height is used; makeNotice takes the width from the panel.
constexpr Size plainButton{0, 72};
constexpr float captionSize = 28;

struct NoticeLooks : Singleton<NoticeLooks> {
    NoticeLook look;
};

std::shared_ptr<ColorBox> box(Size size, Color color) {
    auto made = std::make_shared<ColorBox>();
    made->setContentSize(size);
    made->setColor(color);
    made->setOpacity(color.a);
    return made;
}

/// Anchored at its bottom-left corner, as a box is.
std::shared_ptr<Node> panelOf(const NoticeLook& look, Size size) {
    if (look.panel.empty()) return box(size, look.panelColor);
    // The picture is placed by its centre, so it gets a parent with its corner at the bottom left,
    // which makeNotice can place and fill like a plain box.
    auto panel = std::make_shared<Node>();
    panel->setContentSize(size);
    auto picture = std::make_shared<NineSliceSprite>(look.panel);
    picture->setContentSize(size);
    picture->setPosition({size.width / 2, size.height / 2});
    panel->addChild(picture);
    return panel;
}

/// The button's face, centred in it.
std::shared_ptr<Node> faceOf(const NoticeLook& look, Size size) {
    if (look.button.empty()) return box(size, look.buttonColor);
    auto face = std::make_shared<Sprite>(look.button);
    face->setPosition({size.width / 2, size.height / 2});
    return face;
}

std::shared_ptr<Label> words(const std::string& text, float size, float width, Color color) {
    // The default face, which has the letters of every language that the engine shows.
    auto made = std::make_shared<Label>(text, "", size, Size{width, 0}, HAlign::center);
    made->setColor(color);
    return made;
}

}  // namespace

void setNoticeLook(NoticeLook look) {
    NoticeLooks::getInstance().look = std::move(look);
}

std::shared_ptr<Node> makeNotice(const std::string& title, const std::string& text,
                                 std::function<void()> closed) {
    const NoticeLook& look = NoticeLooks::getInstance().look;
    const Size screen = director().visibleSize();
    auto notice = std::make_shared<Layer>();
    notice->addChild(box(screen, look.veil));

    const float width = std::min(widestPanel, screen.width - 2 * screenMargin);
    // A screen 640 wide gives a panel of 560 and 500 for the words; one 400 wide gives 340 and
    // 280.
    const float inner = width - 2 * padding;
    const Size buttonSize =
        look.button.empty() ? Size{inner, plainButton.height} : Picture::load(look.button)->size();
    const auto heading = words(title, titleSize, inner, look.text);
    const auto body = words(text, textSize, inner, look.text);
    // What does not fit the screen is cut off at the bottom of the text.
    const float roomForBody = screen.height - 2 * screenMargin - 2 * padding - heading->height() -
                              gapBelowTitle - gapAboveButton - buttonSize.height;
    // On a screen 960 high, with a heading of 36 and a button of 72, the body has room for 686. A
    // longer text is cut to that, and the panel is then 900 high, which leaves the margin of 30
    // above and below.
    if (body->height() > roomForBody) body->setDimensions({inner, std::max(roomForBody, 0.0F)});
    const float height =
        2 * padding + heading->height() + gapBelowTitle + body->height() + gapAboveButton + buttonSize.height;

    const auto panel = panelOf(look, {width, height});
    panel->setPosition({(screen.width - width) / 2, (screen.height - height) / 2});
    notice->addChild(panel);

    // Runs down from the top of the panel, while labels are placed by their centres, hence the
    // half heights.
    float top = height - padding;
    heading->setPosition({width / 2, top - heading->height() / 2});
    panel->addChild(heading);
    top -= heading->height() + gapBelowTitle;
    body->setPosition({width / 2, top - body->height() / 2});
    panel->addChild(body);

    const auto button = std::make_shared<Layout>(buttonSize);
    button->setPosition({(width - buttonSize.width) / 2, padding});
    button->setTouchEnabled(true);
    button->addChild(faceOf(look, buttonSize));
    const auto caption = words(noticeButtonCaption, captionSize, buttonSize.width, look.caption);
    caption->setPosition({buttonSize.width / 2, buttonSize.height / 2});
    button->addChild(caption);
    // Holds the notice by a plain pointer: the notice owns the button through the panel, and a
    // shared one here would keep all of them alive in a circle.
    button->setClickListener([notice = notice.get(), closed = std::move(closed)](Widget&) {
        notice->removeFromParent();
        if (closed) closed();
    });
    panel->addChild(button);
    return notice;
}

}  // namespace engine
