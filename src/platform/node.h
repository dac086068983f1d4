// What lies behind an `Object`. For use within the platform layer.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/animation.h"
#include "platform/display.h"
#include "platform/picture.h"
#include "platform/text_block.h"
#include "platform/transform.h"

namespace standto {

struct Group {
    bool clipsToContentArea = false;
    bool keepsPicture = false;
};

struct Image {
    std::shared_ptr<Picture> picture;
};

// A rectangle, a circle, or anything between the two.
struct Shape {
    Vec2 size;
    double cornerRadius = 0;
};

struct Node {
    using Content = std::variant<Group, Image, Shape, Animation, TextBlock>;

    Object self;
    Node* parent = nullptr;
    std::vector<Node*> children;

    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    Vec2 anchor{0.5, 0.5};
    double sortOffset = 0;
    bool fillsLetterbox = false;

    Content content;
    Colour fill;
    Blend blend = Blend::normal;
    double strokeWidth = 0;
    Colour strokeColour;

    std::function<void(Vec2)> tapHandler;
    std::function<bool(const Touch&)> touchHandler;
    bool blocksInput = false;

    // These end with it.
    std::vector<Handle> tweens;
    std::vector<Handle> timers;

    bool isGroup() const { return std::holds_alternative<Group>(content); }
    bool clips() const { return isGroup() && std::get<Group>(content).clipsToContentArea; }

    // What it covers in its own units, in which the anchor is the origin. A group covers its children.
    Bounds box() const;

    Transform toParent() const { return Transform::placing(position, scale, rotation); }
    Transform toStage() const;

    // The upright box around it, given the map from its own units.
    Bounds boundsUnder(const Transform& transform) const;
};

namespace tree {

// Leaves nothing but a new, empty stage.
void reset();

Node& root();
Node* find(Object object);
int liveObjects(); // not counting the stage

Object add(Node::Content content, Vec2 at); // on top of the stage
void moveToTopOf(Node& group, Node& node);
void remove(Node& node);

} // namespace tree
} // namespace standto
