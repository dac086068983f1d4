// Points, boxes and colours. The y axis points down and angles run clockwise, in degrees.
#pragma once

#include <cmath>

namespace standto {

// Serves for points, offsets and sizes alike. Equality compares the doubles exactly, so two
// results that differ only by rounding are unequal.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline double length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The edges are kept as given: nothing sorts them, so a right edge that lies left of the left one
// gives a negative width.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// The content area: what every screen shows, whatever its own shape.
inline constexpr double contentWidth = 1136;
inline constexpr double contentHeight = 640;
inline constexpr Vec2 contentSize{contentWidth, contentHeight};
// Half of 1136 by 640, so the point (568, 320).
inline constexpr Vec2 screenCentre = contentSize * 0.5;

// Channels run from 0 to 1.
struct Colour {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // Replaces the alpha instead of multiplying it: amber at 0.4 becomes {1, 0.5, 0, 0.4}, and a
    // colour already at 0.5 would also come out at 0.4.
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

// The alpha is left to its default of 1, so the result is opaque.
constexpr Colour grey(double level) {
    return {level, level, level};
}

inline constexpr Colour white{1, 1, 1};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour red{1, 0, 0};
inline constexpr Colour green{0, 1, 0};
inline constexpr Colour yellow{1, 1, 0};
inline constexpr Colour cyan{0, 1, 1};
inline constexpr Colour orange{1, 0.4, 0};
inline constexpr Colour amber{1, 0.5, 0};

} // namespace standto
