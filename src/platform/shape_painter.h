// Draws rectangles, rounded rectangles and circles with smooth edges. For use within the platform layer.
#pragma once

#include "platform/canvas.h"

namespace standto {

struct RoundedBox {
    Bounds box;
    double cornerRadius = 0;
};

class ShapePainter {
public:
    explicit ShapePainter(Canvas& canvas);

    void fill(const RoundedBox& shape, const Transform& transform, const Paint& paint);

    // Half of its width lies on either side of the edge.
    void stroke(const RoundedBox& shape, double width, const Transform& transform, const Paint& paint);

    // A hairline between two points of the canvas.
    void line(Vec2 from, Vec2 to, const Paint& paint);

private:
    bool stampDisc(const RoundedBox& shape, const Transform& transform, const Paint& paint);

    Canvas& canvas_;
    Texture discs_; // smoke comes by the hundred, and a ready-made disc is one quad
};

} // namespace standto
