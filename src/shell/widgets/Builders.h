#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/LocaleManager.h"
#include "services/widgets/SmartButton.h"

// The words in which screens are written:
//
//     auto icon = add(list, sprite(pictures::talkIcon(contact)), {.at = {10, y}, .anchor = anchor::left});
//     add(list, label(name, 23, black), {.at = rightOf(*icon, 10), .anchor = anchor::left});

namespace tessaroune {

namespace anchor = engine::anchor;
using engine::black;
using engine::Color;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::white;

inline constexpr Color grey{166, 166, 166};
inline constexpr Color charcoal{51, 51, 51};
inline constexpr Color red{255, 0, 0};

inline constexpr std::uint8_t transparent = 0;
inline constexpr std::uint8_t halfTransparent = 127;

/// The z-orders of every screen, from the bottom up.
namespace z {
inline constexpr int ground = 3000;
inline constexpr int page = 3001;
inline constexpr int pageCover = 3002;
inline constexpr int pageView = 3003;
inline constexpr int wall = 3004;
inline constexpr int content = 3005;
inline constexpr int chrome = 3006;
inline constexpr int overlay = 3007;  ///< Gauges, badges, effects and blackouts.
inline constexpr int item = 3008;
inline constexpr int detail = 3009;
inline constexpr int bar = 3010;  ///< The header and tab bar, and what a dialog is made of.
inline constexpr int barMark = 3011;
inline constexpr int modal = 3012;
inline constexpr int largePicture = 3013;
inline constexpr int sheet = 3020;  ///< The chat over the home scene, the review prompt over the chat.
}  // namespace z

// The screen

/// Lists end this far above the bottom edge, clear of the tab bar and the banner.
inline constexpr float footerHeight = 185;
inline constexpr float headerHeight = 85;

Size screenSize();
Point screenCenter();
float statusBarHeight();

/// The y of the header's lower edge.
float belowHeader();

// Placing

/// What is left out stays as the node was made.
struct Placement {
    Point at{};
    std::optional<Point> anchor{};
    std::optional<Point> scale{};
    std::optional<std::uint8_t> opacity{};
    bool hidden = false;
    int z = 0;
};

void place(Node& parent, const std::shared_ptr<Node>& node, const Placement& placement);

template <class T>
std::shared_ptr<T> add(Node& parent, std::shared_ptr<T> node, const Placement& placement) {
    place(parent, node, placement);
    return node;
}

/// Takes a node off its parent, unless it has gone already.
void dismiss(const std::weak_ptr<Node>& node);

constexpr Point uniform(float scale) {
    return {scale, scale};
}

/// What a node covers in its parent, scale included.
Rect boxOf(const Node& node);

/// The middle of one side of a node's box, moved outward by `gap`.
Point leftOf(const Node& node, float gap = 0);
Point rightOf(const Node& node, float gap = 0);
Point above(const Node& node, float gap = 0);
Point below(const Node& node, float gap = 0);

/// The factor that makes a node `width` wide; 1 for a node whose picture is missing.
float scaleToWidth(const Node& node, float width);
float scaleToHeight(const Node& node, float height);

// Making

using OnTap = std::function<void()>;

std::shared_ptr<Node> group();
std::shared_ptr<engine::Sprite> sprite(const std::string& picture);

/// Without `onTap` the button only keeps taps from what lies below it.
std::shared_ptr<SmartButton> button(const std::string& picture, OnTap onTap = {});
std::shared_ptr<SmartButton> button(const std::string& normal, const std::string& pressed, OnTap onTap);

/// Text in the language's font. With a `box` it wraps.
std::shared_ptr<engine::Label> label(const std::string& text, float size, Color color = white, Size box = {});
std::shared_ptr<engine::Label> boldLabel(const std::string& text, float size);

/// A list that lets touches through to what lies beneath it, and shows its top.
std::shared_ptr<engine::ScrollView> scrollView(Size view, float innerHeight);

/// A layer alone in a scene.
std::shared_ptr<engine::Scene> sceneOf(std::shared_ptr<engine::Layer> layer);

// What several screens have

/// A button of a one-unit picture, stretched over the whole screen.
std::shared_ptr<SmartButton> addCover(Node& parent, const std::string& picture, int zOrder, OnTap onTap = {});

/// Darkens the screen behind a card or a dialog, and takes its taps.
void addBlackout(Node& parent, OnTap onTap);

/// The second tap of a double tap lands on what the first has opened. A button that appears where the
/// player has just tapped, an answer or the yes of a dialog, takes touches only once it has been on screen
/// for longer than such a tap comes after the first; until then they reach what lies beneath it.
void takeTouchesAfterAMoment(engine::Widget& button);

/// The header's band along the top edge, and the strip that carries it on behind the status bar.
std::shared_ptr<engine::Sprite> addHeaderBand(Node& parent, int zOrder);
void addStatusBarStrip(Node& parent, int zOrder);

/// Where a screen's title lies on its header's band.
Point titlePlace(const Node& header);

/// The footer's band, standing on the bottom edge.
std::shared_ptr<engine::Sprite> addFooterBand(Node& parent, int zOrder);

}  // namespace tessaroune
