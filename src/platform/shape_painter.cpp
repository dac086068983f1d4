#include "platform/shape_painter.h"

#include <bit>

namespace standto {
namespace {

// The discs lie in a row, with radii of 1, 2, 4 and so on pixels, each within a clear margin.
constexpr int largestDisc = 128;
constexpr int discMargin = 2;

constexpr Bounds cellOfDisc(int radius) {
    const int discsBefore = std::countr_zero(unsigned(radius));
    const double side = 2 * (radius + discMargin);
    return boxAt({2.0 * (radius - 1 + discsBefore * discMargin), 0}, {side, side});
}

Pixels drawDiscs() {
    constexpr Bounds lastCell = cellOfDisc(largestDisc);
    Pixels pixels(int(lastCell.right), int(lastCell.bottom));
    for (int radius = 1; radius <= largestDisc; radius *= 2) {
        const Bounds cell = cellOfDisc(radius);
        for (int y = 0; y < cell.bottom; ++y) {
            for (int x = int(cell.left); x < cell.right; ++x) {
                const double depth = radius - length(Vec2{x + 0.5, y + 0.5} - cell.centre());
                const auto cover = std::uint8_t(255 * std::clamp(depth + 0.5, 0.0, 1.0));
                pixels.at(x, y) = {cover, cover, cover, cover};
            }
        }
    }
    return pixels;
}

// Lays rings of corners parallel to a shape's edge, and joins them. An edge is made smooth by a band one
// pixel wide that fades from the paint to nothing.
class Rings {
public:
    Rings(Canvas& canvas, const RoundedBox& shape, const Transform& transform)
        : canvas_(canvas), shape_(shape), transform_(transform) {
        // This many chords stay within a fifth of a pixel of a quarter circle.
        const double radiusInPixels = shape.cornerRadius * transform.greatestStretch();
        const int chords = int(std::min(std::ceil(1.25 * std::sqrt(radiusInPixels)), 64.0));
        quarter_.push_back({1, 0});
        for (int i = 1; i <= chords; ++i) {
            const double angle = std::numbers::pi / 2 * i / chords;
            quarter_.push_back({std::cos(angle), std::sin(angle)});
        }
    }

    // Lays a ring this many units and pixels outside the edge, and gives the number of its first corner.
    int lay(double units, double pixels, const Paint& paint) {
        const Vec2 stretch = transform_.stretch();
        const Reach x = reach(shape_.box.width(), units + pixels / stretch.x);
        const Reach y = reach(shape_.box.height(), units + pixels / stretch.y);
        int last = 0;
        for (Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            for (std::size_t i = 0; i < quarter_.size(); ++i) {
                const Vec2 round = quarter_[side.x == side.y ? i : quarter_.size() - 1 - i];
                const Vec2 offset{side.x * (x.straight + x.radius * round.x),
                                  side.y * (y.straight + y.radius * round.y)};
                last = canvas_.addCorner(transform_.apply(shape_.box.centre() + offset), paint);
            }
        }
        return last + 1 - corners();
    }

    void join(int inner, int outer) {
        for (int i = 0; i < corners(); ++i) {
            const int next = (i + 1) % corners();
            canvas_.addTriangle(inner + i, outer + i, outer + next);
            canvas_.addTriangle(inner + i, outer + next, inner + next);
        }
    }

    // Cuts off every other corner, round after round, which makes far fewer long slivers than a fan.
    void fill(int ring) {
        for (int stride = 1; stride < corners(); stride *= 2) {
            for (int i = 0; i + stride < corners(); i += 2 * stride) {
                const int far = i + 2 * stride < corners() ? i + 2 * stride : 0;
                if (far != i) canvas_.addTriangle(ring + i, ring + i + stride, ring + far);
            }
        }
    }

private:
    // From the centre along one axis: so far straight, and then round the corner.
    struct Reach {
        double straight;
        double radius;
    };

    Reach reach(double side, double outset) const {
        const double half = std::max(side / 2 + outset, 0.0);
        const double radius =
            shape_.cornerRadius > 0 ? std::clamp(shape_.cornerRadius + outset, 0.0, half) : 0;
        return {half - radius, radius};
    }

    int corners() const { return 4 * int(quarter_.size()); }

    Canvas& canvas_;
    RoundedBox shape_;
    Transform transform_;
    std::vector<Vec2> quarter_; // points of the unit circle, from the x axis to the y axis
};

} // namespace

ShapePainter::ShapePainter(Canvas& canvas) : canvas_(canvas), discs_(canvas.upload(drawDiscs())) {}

void ShapePainter::fill(const RoundedBox& shape, const Transform& transform, const Paint& paint) {
    if (shape.cornerRadius == 0 && transform.isUpright()) return canvas_.fill(shape.box, transform, paint);
    if (stampDisc(shape, transform, paint)) return;

    Rings rings(canvas_, shape, transform);
    const int solid = rings.lay(0, -0.5, paint);
    rings.fill(solid);
    rings.join(solid, rings.lay(0, 0.5, paint.faded(0)));
}

void ShapePainter::stroke(const RoundedBox& shape, double width, const Transform& transform,
                          const Paint& paint) {
    // A stroke thinner than a pixel is drawn a pixel wide, and fainter.
    const double cover = std::min(width * transform.greatestStretch(), 1.0);
    const double half = width / cover / 2;
    const Paint solid = paint.faded(cover);

    Rings rings(canvas_, shape, transform);
    const int inner = rings.lay(-half, 0.5, solid);
    const int outer = rings.lay(half, -0.5, solid);
    rings.join(rings.lay(-half, -0.5, paint.faded(0)), inner);
    rings.join(inner, outer);
    rings.join(outer, rings.lay(half, 0.5, paint.faded(0)));
}

void ShapePainter::line(Vec2 from, Vec2 to, const Paint& paint) {
    const Vec2 along = to - from;
    if (along == Vec2{}) return;
    const Vec2 across = Vec2{-along.y, along.x} * (1 / length(along));
    canvas_.fill({0, -0.75, 1, 0.75}, {along, across, from}, paint);
}

// Says whether the shape is a circle for which there is a disc of about the right size.
bool ShapePainter::stampDisc(const RoundedBox& shape, const Transform& transform, const Paint& paint) {
    const double radius = shape.cornerRadius;
    const bool isCircle = std::max(shape.box.width(), shape.box.height()) <= 2.001 * radius;
    const double radiusInPixels = radius * transform.greatestStretch();
    if (!isCircle || radiusInPixels > largestDisc) return false;

    // Never shrunk by more than a fifth, which would sharpen its edge into steps.
    const int disc = int(std::bit_floor(unsigned(std::max(radiusInPixels * 1.25, 1.0))));
    const Bounds source = grown(cellOfDisc(disc), 1 - discMargin);
    canvas_.stamp(discs_, source, grown(shape.box, radius / disc), transform, paint);
    return true;
}

} // namespace standto
