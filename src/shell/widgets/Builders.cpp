/*
 * Makes the nodes that screens are built from and puts them in place. The makers return nodes
 * without a parent; place() sets a node up and hangs it on one, and the functions that add a
 * finished piece run both steps through add(). Positions are in the parent's units, with y growing
 * upward. Those of the screen-wide pieces come from Game's screen size, so the parent's origin
 * must lie in the screen's lower left corner.
 */
#include "shell/widgets/Builders.h"

#include <utility>

#include "shell/Game.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

constexpr auto headerPicture = "home/header_bg.png";

// A node without size would make the quotient infinite, so it gets 1: 640 wanted of 320 gives 2,
// 640 of 0 gives 1.
float ratioOrOne(float wanted, float actual) {
    return actual > 0 ? wanted / actual : 1;
}

}  // namespace

Size screenSize() {
    return Game::SCREEN_SIZE;
}

Point screenCenter() {
    return Game::SCREEN_CENTER;
}

float statusBarHeight() {
    return CommonFunction::getInstance().getStatusBar();
}

float belowHeader() {
    return screenSize().height - headerHeight - statusBarHeight();
}

void place(Node& parent, const std::shared_ptr<Node>& node, const Placement& placement) {
    node->setPosition(placement.at);
    if (placement.anchor) node->setAnchor(*placement.anchor);
    if (placement.scale) node->setScale(*placement.scale);
    if (placement.opacity) node->setOpacity(*placement.opacity);
    // False leaves the visibility alone; it does not show a node that was hidden before.
    if (placement.hidden) node->setVisible(false);
    parent.addChild(node, placement.z);
}

void dismiss(const std::weak_ptr<Node>& node) {
    // The lock keeps the node alive until the call returns, even if its parent held the last other
    // reference.
    if (const auto held = node.lock()) held->removeFromParent();
}

Rect boxOf(const Node& node) {
    // The box is that of the moment, so a node needs its final place and scale before others are
    // set beside it.
    return node.transformToParent().apply(node.localBounds());
}

Point leftOf(const Node& node, float gap) {
    // A node covering x 80 to 120 and centred at y 50 gives {70, 50} for a gap of 10.
    const Rect box = boxOf(node);
    return {box.x - gap, box.center().y};
}

Point rightOf(const Node& node, float gap) {
    const Rect box = boxOf(node);
    return {box.maxX() + gap, box.center().y};
}

Point above(const Node& node, float gap) {
    const Rect box = boxOf(node);
    return {box.center().x, box.maxY() + gap};
}

Point below(const Node& node, float gap) {
    const Rect box = boxOf(node);
    return {box.center().x, box.y - gap};
}

float scaleToWidth(const Node& node, float width) {
    return ratioOrOne(width, node.width());
}

float scaleToHeight(const Node& node, float height) {
    return ratioOrOne(height, node.height());
}

std::shared_ptr<Node> group() {
    return std::make_shared<Node>();
}

std::shared_ptr<engine::Sprite> sprite(const std::string& picture) {
    return std::make_shared<engine::Sprite>(picture);
}

std::shared_ptr<SmartButton> button(const std::string& picture, OnTap onTap) {
    return button(picture, "", std::move(onTap));
}

std::shared_ptr<SmartButton> button(const std::string& normal, const std::string& pressed, OnTap onTap) {
    auto made = SmartButton::create(normal, pressed, "");
    // Calling an empty std::function throws, so without one no listener is set.
    if (onTap) made->setClickListener([onTap = std::move(onTap)](engine::Widget&) { onTap(); });
    return made;
}

std::shared_ptr<engine::Label> label(const std::string& text, float size, Color color, Size box) {
    auto made = std::make_shared<engine::Label>(text, LocalizedString("TEXT_FILE"), size, box);
    made->setColor(color);
    return made;
}

std::shared_ptr<engine::Label> boldLabel(const std::string& text, float size) {
    return std::make_shared<engine::Label>(text, LocalizedString("TEXT_FILE_B"), size);
}

std::shared_ptr<engine::ScrollView> scrollView(Size view, float innerHeight) {
    auto list = std::make_shared<engine::ScrollView>();
    list->setContentSize(view);
    list->setInnerSize({view.width, innerHeight});
    list->setAnchor(anchor::bottom);
    list->setSwallowsTouches(false);
    return list;
}

std::shared_ptr<engine::Scene> sceneOf(std::shared_ptr<engine::Layer> layer) {
    auto scene = std::make_shared<engine::Scene>();
    scene->addChild(std::move(layer));
    return scene;
}

std::shared_ptr<SmartButton> addCover(Node& parent, const std::string& picture, int zOrder, OnTap onTap) {
    const Size screen = screenSize();
    return add(parent, button(picture, std::move(onTap)),
               {.at = screenCenter(), .scale = Point{screen.width, screen.height}, .z = zOrder});
}

void addBlackout(Node& parent, OnTap onTap) {
    addCover(parent, "profile/bg_blackout.png", z::overlay, std::move(onTap));
}

void takeTouchesAfterAMoment(engine::Widget& button) {
    namespace act = engine::act;
    constexpr float secondsUntilTouches = 0.7F;
    button.setTouchEnabled(false);
    button.runAction(act::sequence(
        {act::delay(secondsUntilTouches), act::call([&button] { button.setTouchEnabled(true); })}));
}

std::shared_ptr<engine::Sprite> addHeaderBand(Node& parent, int zOrder) {
    auto band = sprite(headerPicture);
    // The band's middle lies half its height below the status bar: on a screen 1136 high with a
    // status bar of 40, a band of 86 is centred at 1053.
    const float y = screenSize().height - statusBarHeight() - band->height() / 2;
    return add(parent, band, {.at = {screenCenter().x, y}, .z = zOrder});
}

void addStatusBarStrip(Node& parent, int zOrder) {
    const float statusBar = statusBarHeight();
    auto strip = sprite(headerPicture);
    // The strip is centred on the status bar's lower edge and twice as high as the bar, so its
    // upper half fills the bar and its lower half reaches down into the header. With a bar of 40
    // on a screen of 1136 it covers 1056 to 1136.
    add(parent, strip,
        {.at = {screenCenter().x, screenSize().height - statusBar},
         .scale = Point{1, scaleToHeight(*strip, 2 * statusBar)},
         .z = zOrder});
}

Point titlePlace(const Node& header) {
    return header.position() - Point{0, 8};
}

std::shared_ptr<engine::Sprite> addFooterBand(Node& parent, int zOrder) {
    auto band = sprite("footer/footer_bg.png");
    return add(parent, band, {.at = {screenCenter().x, band->height() / 2}, .z = zOrder});
}

}  // namespace tessaroune
