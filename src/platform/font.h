// Measures and rasterises single lines of UTF-8. For use within the platform layer.
#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/pixels.h"

namespace standto {

enum class Weight { regular, bold };

namespace font {

// Measures are in ems, that is in font sizes, and so do not depend on the window.
inline constexpr double lineHeight = 1.15;
inline constexpr double baseline = 0.92; // below the top of the line

double widthOf(const std::string& line, Weight weight);

struct Lettering {
    Pixels pixels; // white
    Vec2 penStart; // the left end of the baseline among them
};

// Nothing if there is nothing to see.
std::optional<Lettering> rasterise(const std::string& line, Weight weight, double pixelsPerEm);

} // namespace font
} // namespace standto
