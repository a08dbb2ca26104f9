/*
 * Finds what is wrong with each text on the screen by comparing the boxes of everything visible.
 * The nodes are first flattened into a list of parts in drawing order, and each label is then held
 * against that whole list, since its place in the list decides what lies over it and what lies
 * under it. Boxes are in world coordinates, so parts from different branches of the scene can be
 * compared directly. Pixels are read back once for each picture and kept in the judge, so one
 * judge should serve many screens.
 */
#include "game/content/FitJudge.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/scene/Picture.h"
#include "game/support/Player.h"

namespace testing_support {
namespace {

using engine::Label;
using engine::Node;
using engine::Rect;

/// Letters keep this far from the edge of the picture that they lie on.
constexpr float margin = 4;
/// Boxes may touch, give or take a rounding.
constexpr float tolerance = 0.5F;

/// The game's pale grey on paper is just above this.
constexpr float leastContrast = 2;

/// From 1 for two colours that are equally bright, to 21 for black and white.
float contrast(engine::Color a, engine::Color b) {
    // Black comes to 0.05 and white to 1.05, which gives the ratio of 21. The 0.05 also keeps the
    // division below from meeting a zero. Alpha plays no part.
    const auto brightness = [](engine::Color color) {
        const auto linear = [](float channel) { return std::pow(channel / 255, 2.2F); };
        return 0.05F + 0.21F * linear(color.r) + 0.72F * linear(color.g) + 0.07F * linear(color.b);
    };
    const float ratio = brightness(a) / brightness(b);
    // Takes the larger of the ratio and its inverse, so the order of the colours does not matter.
    return std::max(ratio, 1 / ratio);
}

// A negative amount shrinks the box, which overlap() relies on.
Rect grown(Rect box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// An empty first box counts for nothing, so a union can be built up from an empty one.
Rect joined(Rect a, Rect b) {
    if (a.isEmpty()) return b;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

bool holds(Rect outer, Rect inner) {
    outer = grown(outer, tolerance);
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.maxX(), inner.maxY()});
}

bool overlap(Rect a, Rect b) {
    return !grown(a, -tolerance).intersection(b).isEmpty();
}

/// The room of the letters themselves: a line is much higher than they are.
Rect inkOf(const Label& label) {
    const Rect first = label.letterBounds(0);
    // The index one past the last letter is asked for on purpose: its lower edge stands for the
    // bottom of the whole text.
    const float bottom = label.letterBounds(label.letterCount()).y;
    const float leading = first.height - label.fontSize();
    float left = first.x;
    // In centred or right-aligned text a later, longer line may begin further left than the first,
    // so all letters have to be asked.
    if (label.horizontalAlignment() != engine::HAlign::left) {
        for (std::size_t i = 1; i < label.letterCount(); ++i) left = std::min(left, label.letterBounds(i).x);
    }
    const Rect ink{left, bottom + leading / 2, label.textSize().width, first.maxY() - bottom - leading};
    return label.transformToWorld().apply(ink);
}

}  // namespace

/// A text or a picture.
struct FitJudge::Part {
    const Node* node;
    // Null for a picture; otherwise the same object as node.
    const Label* label;
    // The text itself, or the name of the picture, which standsOut() also uses to load it.
    std::string name;
    Rect box;
    /// Parts of different lists slide past each other by design.
    const Node* list;
};

std::vector<Verdict> FitJudge::judgeScreen() {
    const std::vector<Part> parts = uncoveredParts();
    std::vector<Verdict> verdicts;
    for (const Part& part : parts) {
        if (part.label) verdicts.push_back({part.name, faultOf(part, parts)});
    }
    return verdicts;
}

std::vector<FitJudge::Part> FitJudge::uncoveredParts() {
    const Rect screen{0, 0, tessaroune::screenSize().width, tessaroune::screenSize().height};
    std::vector<Part> parts;
    // The order of the nodes is taken as the drawing order, with the lowest first; clearing
    // covered parts and faultOf() both depend on it.
    for (const auto& node : Player::findAll([](const Node& any) { return any.opacity() > 0; })) {
        if (const auto* label = dynamic_cast<const Label*>(node.get()); label && !label->text().empty()) {
            parts.push_back({label, label, label->text(), inkOf(*label), Player::listAround(*node)});
        } else if (!pictureOf(*node).empty()) {
            const Rect box = paintedBounds(*node);
            // What was gathered so far lies beneath a picture that fills the screen, so it is
            // dropped. The picture itself stays, as the ground for what follows.
            if (holds(box, screen)) parts.clear();
            parts.push_back({node.get(), nullptr, pictureOf(*node), box, Player::listAround(*node)});
        }
    }
    return parts;
}

Rect FitJudge::paintedBounds(const Node& node) {
    const auto [entry, isNew] = painted_.try_emplace(pictureOf(node));
    Rect& painted = entry->second;
    if (isNew) {
        const engine::Image image = engine::Picture::load(entry->first)->readBack();
        for (int row = 0; row < image.height; ++row) {
            int left = 0;
            int right = image.width;
            while (left < right && image.at(left, row).a == 0) ++left;
            while (left < right && image.at(right - 1, row).a == 0) --right;
            // Both ends have met, so the row is wholly transparent and must not widen the box.
            if (left == right) continue;
            // Image rows count from the top but boxes from the bottom: in a picture 10 high, row 0
            // becomes y = 9.
            painted = joined(painted, {static_cast<float>(left), static_cast<float>(image.height - 1 - row),
                                       static_cast<float>(right - left), 1});
        }
        // Kept as shares, so that one entry serves nodes of any size that show this picture.
        painted = engine::Transform{{1 / image.size().width, 1 / image.size().height}, {}}.apply(painted);
    }
    return node.transformToWorld().after({{node.width(), node.height()}, {}}).apply(painted);
}

// Gives the first fault found, or an empty string. The text must be an element of parts itself,
// because it is recognised by its address.
std::string FitJudge::faultOf(const Part& text, const std::vector<Part>& parts) {
    const Label& label = *text.label;
    if (label.hasMissingGlyphs()) return "has a character that the font lacks";
    if (label.drawnLineCount() < label.lineCount()) {
        return "needs " + std::to_string(label.lineCount()) + " lines, and has room for " +
               std::to_string(label.drawnLineCount());
    }

    const Rect room = grown(text.box, margin);
    // Only the sides are compared, so the height of 0 has no effect.
    const Rect across = text.list ? text.list->worldBounds() : Rect{0, 0, tessaroune::screenSize().width, 0};
    if (room.x < across.x || room.maxX() > across.maxX()) return "runs off the side";

    // From the top down, as far as the picture that the text lies on.
    bool beneath = false;
    for (const Part& other : parts | std::views::reverse) {
        if (&other == &text) beneath = true;
        if (&other == &text || other.list != text.list || !overlap(text.box, other.box)) continue;
        // Another text collides whether it is above or below, but a picture does so only from
        // above.
        if (other.label || !beneath) return "collides with \"" + other.name + '"';
        if (!holds(other.box, room)) return "does not fit " + other.name;
        // Only the nearest picture beneath counts, so the search ends here.
        return standsOut(text, other) ? "" : "is lost on a part of " + other.name;
    }
    return {};
}

/// Finds a text that has grown out of the plain part of its picture. A few stray tiles do no harm.
bool FitJudge::standsOut(const Part& text, const Part& ground) {
    const auto [entry, isNew] = grounds_.try_emplace(ground.name);
    engine::Image& image = entry->second;
    if (isNew) image = engine::Picture::load(ground.name)->readBack();

    constexpr int samplesAcross = 16;
    // The middle of each of 16 equal steps, from 0.03125 to 0.96875, so no sample lies on the edge
    // of the box.
    const auto share = [](int sample) { return (static_cast<float>(sample) + 0.5F) / samplesAcross; };
    const Rect whole = ground.node->worldBounds();
    std::vector<float> contrasts;
    for (int sample = 0; sample < samplesAcross * samplesAcross; ++sample) {
        const float x = text.box.x + text.box.width * share(sample % samplesAcross);
        const float y = text.box.y + text.box.height * share(sample / samplesAcross);
        // Turns a world position into a pixel, with y flipped because rows count from the top. The
        // index stays inside the image because faultOf() has already found that the picture holds
        // the text with its margin.
        const engine::Color under =
            image.at(static_cast<int>((x - whole.x) / whole.width * image.size().width),
                     static_cast<int>((whole.maxY() - y) / whole.height * image.size().height));
        contrasts.push_back(contrast(under, text.label->color()));
    }
    // Half of the best contrast found, but at least 2: a best of 12 asks for 6, and a best of 3
    // asks for 2.
    const float enough = std::max(leastContrast, std::ranges::max(contrasts) / 2);
    // Up to 15 of the 256 samples may fall short; the 16th makes the text fail.
    return std::ranges::count_if(contrasts, [enough](float found) { return found < enough; }) < samplesAcross;
}

}  // namespace testing_support
