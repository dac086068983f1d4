/*
 * Walks the display tree from the stage down and draws it through the canvas and the shape
 * painter. Each node multiplies its transform and alpha into the Setting it gets from above, and
 * std::visit picks the draw() for its content; a group passes the result on to its children in
 * order, so later ones lie on top. Clips are changed through Clipping objects, which undo
 * themselves in reverse order. Sensor outlines come last, over everything in the tree.
 */
#include "platform/renderer.h"

#include <bit>
#include <optional>

#include "platform/inspect.h"
#include "platform/sensor_world.h"
#include "platform/text_painter.h"

namespace standto {
namespace {

// A picture drawn smaller than this comes from its next smaller level.
constexpr double smallestStretch = 0.55;

// Shared by all renderers, and handed to the canvas at the start of each drawStage().
bool everyPiece = false;

Paint paintOf(const Node& node, Colour colour, double alpha) {
    return Paint{colour, node.blend}.faded(alpha);
}

// Holds the canvas to another clip for as long as it lives.
class Clipping {
public:
    // The old clip is read before the new one is set, and the destructor puts it back, also on an
    // early return.
    Clipping(Canvas& canvas, const Bounds& box) : canvas_(canvas), outer_(canvas.clip()) {
        canvas.setClip(box);
    }
    ~Clipping() { canvas_.setClip(outer_); }
    Clipping(const Clipping&) = delete;
    Clipping& operator=(const Clipping&) = delete;

private:
    Canvas& canvas_;
    Bounds outer_;
};

Vec2 topLeftOf(const Node& node) {
    const Bounds box = node.box();
    return {box.left, box.top};
}

} // namespace

void Renderer::drawStage(Vec2 size) {
    const Transform toPixels = letterbox(size);
    canvas_.drawEveryPiece(everyPiece);
    canvas_.begin(size);
    // Read straight after begin(), before the clip is narrowed to the content area: this is what
    // lets a node that fills the letterbox draw over the bars.
    const Bounds target = canvas_.clip();
    const Clipping toContentArea(canvas_, toPixels.apply(contentArea));
    drawNode(tree::root(), {toPixels, 1, target});
    drawSensorOutlines(toPixels);
    canvas_.finish();
}

void Renderer::drawNode(const Node& node, const Setting& outer) {
    const double alpha = outer.alpha * node.alpha;
    // A node too faint to be touched is not drawn, nor is anything in it. The alphas multiply, so
    // 0.5 within 0.5 counts as 0.25.
    if (alpha <= touchable || node.scale.x == 0 || node.scale.y == 0) return;
    const Setting setting{outer.toPixels * node.toParent(), alpha, outer.letterboxClip};
    std::optional<Clipping> overBars;
    // The wider clip lasts until drawNode() returns, so it holds for the node's children too.
    if (node.fillsLetterbox) overBars.emplace(canvas_, setting.letterboxClip);
    std::visit([&](const auto& content) { draw(content, node, setting); }, node.content);
}

void Renderer::draw(const Group& group, const Node& node, const Setting& setting) {
    Setting inner = setting;
    std::optional<Clipping> toContentArea;
    if (group.clipsToContentArea) {
        // Within such a group, whatever fills the letterbox stops at the group's own content area
        // and no longer at the target's edge.
        inner.letterboxClip = setting.toPixels.apply(contentArea);
        toContentArea.emplace(canvas_, inner.letterboxClip);
    }
    // The handle's bits name the run, so that the canvas can know the same group again in the next
    // frame. The children must be drawn between the two calls.
    if (group.keepsPicture) canvas_.beginStillRun(std::bit_cast<std::uint64_t>(node.self.handle()));
    for (const Node* child : node.children) drawNode(*child, inner);
    if (group.keepsPicture) canvas_.endStillRun();
}

void Renderer::draw(const Image& image, const Node& node, const Setting& setting) {
    drawPicture(*image.picture, boxAt({}, image.picture->size()), topLeftOf(node), node, setting);
}

void Renderer::draw(const Shape& shape, const Node& node, const Setting& setting) {
    const RoundedBox outline{node.box(), shape.cornerRadius};
    // The box is grown by the stroke, so that a shape just out of view still shows the edge of its
    // outline.
    if (!isInView(grown(outline.box, node.strokeWidth), setting.toPixels)) return;
    if (node.fill.a > 0) shapes_.fill(outline, setting.toPixels, paintOf(node, node.fill, setting.alpha));
    if (node.strokeWidth > 0) {
        shapes_.stroke(outline, node.strokeWidth, setting.toPixels,
                       paintOf(node, node.strokeColour, setting.alpha));
    }
}

void Renderer::draw(const Animation& animation, const Node& node, const Setting& setting) {
    const Frame& frame = animation.frame();
    // The box is that of the untrimmed frame, which keeps the figure steady as the trim varies.
    // For a frame of 100 by 100 anchored at its centre, a trim of (10, 20) puts the corner at
    // (-40, -30).
    drawPicture(animation.picture(), frame.inSheet, topLeftOf(node) + frame.trim, node, setting);
}

void Renderer::draw(const TextBlock& block, const Node& node, const Setting& setting) {
    const Transform fromCorner = setting.toPixels * Transform{.origin = topLeftOf(node)};
    paintText(canvas_, block, fromCorner, paintOf(node, node.fill, setting.alpha));
}

void Renderer::drawPicture(Picture& picture, Bounds source, Vec2 corner, const Node& node,
                           const Setting& setting) {
    // This stays in the node's own units, at full size, while `source` shrinks with the level
    // chosen below.
    const Bounds box = boxAt(corner, {source.width(), source.height()});
    if (!isInView(box, setting.toPixels)) return;
    // Asked for only once the picture is known to be in view, since the first call may have to
    // decode the file.
    std::span<const Texture> levels = picture.levels(canvas_);
    if (levels.empty()) return;

    // At a stretch of 0.2 two levels are skipped, by way of 0.4 to 0.8, and the quarter-size
    // picture is drawn. A sheet has only two levels, so it stops at 0.4.
    for (double stretch = setting.toPixels.greatestStretch(); stretch < smallestStretch && levels.size() > 1;
         stretch *= 2) {
        levels = levels.subspan(1);
        source = {source.left / 2, source.top / 2, source.right / 2, source.bottom / 2};
    }
    canvas_.stamp(levels.front(), source, box, setting.toPixels, paintOf(node, node.fill, setting.alpha));
}

void Renderer::drawSensorOutlines(const Transform& stageToPixels) {
    const Node* space = tree::find(sensor_world::outlineSpace());
    if (!space) return;
    const Transform toPixels = stageToPixels * space->toStage();
    const Clipping toContentArea(canvas_, stageToPixels.apply(contentArea));
    for (const auto& [corners, colour] : sensor_world::outlines()) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The remainder closes the outline: with four corners, the last line runs from corner
            // 3 back to corner 0.
            shapes_.line(toPixels.apply(corners[i]), toPixels.apply(corners[(i + 1) % corners.size()]),
                         {colour});
        }
    }
}

bool Renderer::isInView(const Bounds& box, const Transform& toPixels) const {
    // Tested in pixels against the clip now in force. A turned box is judged by the upright box
    // around it, so one that is just outside may still be drawn.
    return overlap(toPixels.apply(box), canvas_.clip());
}

void inspect::drawEveryPiece(bool on) {
    everyPiece = on;
}

} // namespace standto
