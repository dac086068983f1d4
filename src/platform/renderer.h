// Draws the display tree. For use within the platform layer.
#pragma once

#include "platform/canvas.h"
#include "platform/node.h"
#include "platform/shape_painter.h"

namespace standto {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : canvas_(renderer), shapes_(canvas_) {}

    // Draws the stage, letterboxed, onto a target of this many pixels.
    void drawStage(Vec2 size);

    // The pictures that stand for still groups are made afresh, as the device has lost them.
    void forgetPictures() { canvas_.forgetPictures(); }

private:
    // What a node has from the groups around it, with its own share counted in.
    struct Setting {
        Transform toPixels;
        double alpha = 1;
        Bounds letterboxClip; // for what fills the letterbox: the target, or the group that clips it
    };

    void drawNode(const Node& node, const Setting& outer);
    void draw(const Group& group, const Node& node, const Setting& setting);
    void draw(const Image& image, const Node& node, const Setting& setting);
    void draw(const Shape& shape, const Node& node, const Setting& setting);
    void draw(const Animation& animation, const Node& node, const Setting& setting);
    void draw(const TextBlock& block, const Node& node, const Setting& setting);

    void drawPicture(Picture& picture, Bounds source, Vec2 corner, const Node& node, const Setting& setting);
    void drawSensorOutlines(const Transform& stageToPixels);
    bool isInView(const Bounds& box, const Transform& toPixels) const;

    Canvas canvas_;
    ShapePainter shapes_;
};

} // namespace standto
