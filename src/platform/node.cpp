/*
 * Keeps the display tree's nodes in one slot map and links them by raw pointer, so a node must
 * stay at its address while it lives. Other code holds an Object, whose handle finds its node
 * again. A new node goes on top of the stage and may then be moved to another group. The stage is
 * made by reset(), or by root() when its handle finds nothing.
 */
#include "platform/node.h"

#include "platform/slot_map.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace standto {
namespace {

SlotMap<Node> nodes;
Object stageObject;

Vec2 sizeOf(const Group&) {
    return {};
}

Vec2 sizeOf(const Image& image) {
    return image.picture->size();
}

Vec2 sizeOf(const Shape& shape) {
    return shape.size;
}

Vec2 sizeOf(const Animation& animation) {
    return animation.frame().untrimmedSize;
}

Vec2 sizeOf(const TextBlock& block) {
    return block.size();
}

Node& newNode(Node::Content content) {
    const Object object(nodes.insert({}));
    Node& node = *tree::find(object);
    node.self = object;
    node.content = std::move(content);
    return node;
}

void leaveParent(Node& node) {
    // From the top, which is where the young and the short-lived are.
    std::vector<Node*>& siblings = node.parent->children;
    // base() points one past the element found, hence the - 1: for b in {a, b, c} it points at c.
    // The node must be in its parent's list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &node).base() - 1);
}

void destroy(Node& node) {
    // Children are not taken out of this list as they go, so the loop over it stays valid.
    for (Node* child : node.children) destroy(*child);
    cancelTweens(node.self);
    for (Handle timer : std::exchange(node.timers, {})) Timer(timer).cancel();
    nodes.erase(node.self.handle());
}

} // namespace

Bounds Node::box() const {
    if (isGroup()) return boundsUnder({});
    const Vec2 size = std::visit([](const auto& kind) { return sizeOf(kind); }, content);
    // An anchor of (0.5, 0.5) on a size of 100 by 40 puts the corner at (-50, -20).
    return boxAt({-anchor.x * size.x, -anchor.y * size.y}, size);
}

Transform Node::toStage() const {
    return parent ? parent->toStage() * toParent() : toParent();
}

Bounds Node::boundsUnder(const Transform& transform) const {
    if (!isGroup()) return transform.apply(box());
    std::optional<Bounds> all;
    for (const Node* child : children) {
        const Bounds bounds = child->boundsUnder(transform * child->toParent());
        all = unionOf(all.value_or(bounds), bounds);
    }
    return all.value_or(boxAt(transform.origin, {}));
}

namespace tree {

void reset() {
    nodes.clear();
    stageObject = newNode(Group{}).self;
}

Node& root() {
    if (!find(stageObject)) reset();
    return *find(stageObject);
}

Node* find(Object object) {
    return nodes.find(object.handle());
}

int liveObjects() {
    return nodes.size() - 1;
}

Object add(Node::Content content, Vec2 at) {
    // The stage comes first: root() may clear the slot map to make one, and a node made before
    // that would go with it.
    Node& stage = root();
    Node& node = newNode(std::move(content));
    node.position = at;
    moveToTopOf(stage, node);
    return node.self;
}

void moveToTopOf(Node& group, Node& node) {
    if (node.parent) leaveParent(node);
    node.parent = &group;
    group.children.push_back(&node);
}

void remove(Node& node) {
    leaveParent(node);
    destroy(node);
}

} // namespace tree
} // namespace standto
