// Affine maps of the plane, and what they do to boxes. For use within the platform layer.
#pragma once

#include <algorithm>
#include <numbers>
#include <optional>

#include "platform/geometry.h"

namespace standto {

inline constexpr Bounds contentArea{0, 0, contentWidth, contentHeight};

constexpr Bounds boxAt(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
}

constexpr Bounds grown(const Bounds& box, double margin) {
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

constexpr Bounds unionOf(const Bounds& a, const Bounds& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Empty, with no width or height, if they do not overlap.
constexpr Bounds intersectionOf(const Bounds& a, const Bounds& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Edges count as inside, here and in `contains`.
constexpr bool overlap(const Bounds& a, const Bounds& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

constexpr bool contains(const Bounds& box, Vec2 point) {
    return overlap(box, boxAt(point, {}));
}

// Says where the unit axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Transform placing(Vec2 position, Vec2 scale, double degrees = 0) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const double radians = degrees * std::numbers::pi / 180;
        const Vec2 along{std::cos(radians), std::sin(radians)};
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + turn(point); }

    // The smallest upright box around the mapped one.
    Bounds apply(const Bounds& box) const {
        const Vec2 across = xAxis * box.width();
        const Vec2 down = yAxis * box.height();
        const Vec2 corner = apply(Vec2{box.left, box.top});
        return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                corner.x + std::max(across.x, 0.0) + std::max(down.x, 0.0),
                corner.y + std::max(across.y, 0.0) + std::max(down.y, 0.0)};
    }

    // The point that maps to this one; nothing if the map squashes the plane flat.
    constexpr std::optional<Vec2> undo(Vec2 point) const {
        const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return std::nullopt;
        const Vec2 offset = point - origin;
        return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / area,
                    (offset.y * xAxis.x - offset.x * xAxis.y) / area};
    }

    Vec2 stretch() const { return {length(xAxis), length(yAxis)}; }
    double greatestStretch() const { return std::max(length(xAxis), length(yAxis)); }
    constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    // First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

// Maps the content area onto the middle of a window, as large as fits.
inline Transform letterbox(Vec2 windowSize) {
    const double scale = std::min(windowSize.x / contentWidth, windowSize.y / contentHeight);
    return Transform::placing((windowSize - contentSize * scale) * 0.5, {scale, scale});
}

} // namespace standto
