#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// A position or a distance. In a scene y points up.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Rect, Rect) = default;
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Points on the edges are inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }

    /// Empty when the two do not overlap.
    constexpr Rect intersection(Rect other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::min(maxX(), other.maxX()) - left, std::min(maxY(), other.maxY()) - bottom};
    }
};

/// A scale followed by a move. Nothing in the engine rotates.
struct Transform {
    Point scale{1, 1};
    Point offset;

    constexpr Point apply(Point p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    constexpr Rect apply(Rect r) const {
        const Point a = apply(Point{r.x, r.y});
        const Point b = apply(Point{r.maxX(), r.maxY()});
        const Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    /// The point that `apply` takes to `p`; 0 along an axis that is scaled to nothing.
    constexpr Point revert(Point p) const {
        return {scale.x == 0 ? 0 : (p.x - offset.x) / scale.x, scale.y == 0 ? 0 : (p.y - offset.y) / scale.y};
    }

    /// `inner` first, then this.
    constexpr Transform after(const Transform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.offset)};
    }
};

/// Alpha is straight, not multiplied into the other channels.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

/// Anchor points, as shares of a node's size.
namespace anchor {
inline constexpr Point bottomLeft{0, 0};
inline constexpr Point bottom{0.5F, 0};
inline constexpr Point left{0, 0.5F};
inline constexpr Point center{0.5F, 0.5F};
inline constexpr Point right{1, 0.5F};
inline constexpr Point topLeft{0, 1};
inline constexpr Point top{0.5F, 1};
inline constexpr Point topRight{1, 1};
}  // namespace anchor

}  // namespace engine
