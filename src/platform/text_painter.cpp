#include "platform/text_painter.h"

#include <utility>

namespace standto {
namespace {

// Beyond these, in pixels, a line is magnified rather than rasterised any larger.
constexpr double largestEm = 400;
constexpr double longestLine = 4000;

constexpr double outlineWidth = 1.8; // units
constexpr double widestOutline = 4;  // pixels; the cost grows with its square

// A line that is growing or shrinking is rasterised again only when it is out by this factor.
constexpr double toleratedStretch = 1.4;

bool needsRasterising(const TextLine& line, double pixelsPerUnit, bool atRest) {
    const double tolerance = atRest ? 1.001 : toleratedStretch;
    return pixelsPerUnit > line.pixelsPerUnit * tolerance || pixelsPerUnit * tolerance < line.pixelsPerUnit;
}

void outline(font::Lettering& lettering, double pixelsPerUnit) {
    const double radius = std::min(outlineWidth * pixelsPerUnit, widestOutline);
    const double margin = std::ceil(radius);
    lettering = {lettering.pixels.rimmed(radius, int(margin)), lettering.penStart + Vec2{margin, margin}};
}

void rasterise(Canvas& canvas, TextLine& line, const TextStyle& style, double pixelsPerUnit) {
    auto lettering = font::rasterise(line.words, style.weight, style.fontSize * pixelsPerUnit);
    if (lettering && style.isOutlined) outline(*lettering, pixelsPerUnit);
    line.texture = lettering ? canvas.upload(lettering->pixels) : Texture();
    line.penStart = lettering ? lettering->penStart : Vec2{};
    line.pixelsPerUnit = pixelsPerUnit;
}

void paintLine(Canvas& canvas, TextLine& line, const TextStyle& style, const Transform& transform,
               const Paint& paint) {
    const bool atRest = std::exchange(line.lastDrawnWith, transform).value_or(transform) == transform;
    const double pixelsPerUnit =
        std::min({transform.greatestStretch(), largestEm / style.fontSize, longestLine / line.box.width()});
    if (needsRasterising(line, pixelsPerUnit, atRest)) rasterise(canvas, line, style, pixelsPerUnit);

    const Vec2 pen{line.box.left, line.box.top + font::baseline * style.fontSize};
    Transform fromTexels = transform * Transform::placing(pen, Vec2{1, 1} * (1 / line.pixelsPerUnit));

    // On whole pixels it is sharp, but it would move in jerks.
    if (atRest) fromTexels.origin = {std::round(fromTexels.origin.x), std::round(fromTexels.origin.y)};
    const Vec2 size = line.texture.size();
    canvas.stamp(line.texture, boxAt({}, size), boxAt(line.penStart * -1, size), fromTexels, paint);
}

} // namespace

void paintText(Canvas& canvas, const TextBlock& block, const Transform& transform, const Paint& paint) {
    for (TextLine& line : block.lines()) {
        if (line.box.width() > 0 && overlap(transform.apply(line.box), canvas.clip())) {
            paintLine(canvas, line, block.style(), transform, paint);
        } else {
            line = {std::move(line.words), line.box}; // so a long roll holds only what is on the screen
        }
    }
}

} // namespace standto
