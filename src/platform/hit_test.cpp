/*
 * Walks the display tree from the root, turning the point into each node's own units, and gathers
 * the listeners it meets. Children are visited before their group is recorded, which gives the
 * order from the top down. One Search carries the list and the blocked flag through the whole
 * walk.
 */
#include "platform/hit_test.h"

#include "platform/node.h"

namespace standto {
namespace {

// The point is in the node's own units.
bool covers(const Node& node, Vec2 point) {
    const Bounds box = node.box();
    const Shape* shape = std::get_if<Shape>(&node.content);
    if (!shape) return contains(box, point);

    // Measures the distance to the box shrunk by the corner radius. With radius 10 and a corner at
    // (0, 0), the point (2, 2) is 8 short each way, about 11.3 in all, and misses.
    const Bounds core = grown(box, -shape->cornerRadius);
    const Vec2 beyondCore{std::max({core.left - point.x, point.x - core.right, 0.0}),
                          std::max({core.top - point.y, point.y - core.bottom, 0.0})};
    return length(beyondCore) <= shape->cornerRadius;
}

struct Search {
    Gesture gesture;
    std::vector<Object> listeners{};
    bool blocked = false;

    // Says whether the point, in the units of the node's group, lies on the node.
    bool visit(const Node& node, Vec2 pointInGroup) {
        if (node.alpha <= 0) return false;
        const std::optional<Vec2> point = node.toParent().undo(pointInGroup);
        if (!point || !(node.isGroup() ? visitChildren(node, *point) : covers(node, *point))) return false;

        const bool listens = gesture == Gesture::tap ? bool(node.tapHandler) : bool(node.touchHandler);
        if (listens) listeners.push_back(node.self);
        // Set after the node itself is listed. Siblings beneath are then skipped, but the groups
        // around it are still added as the recursion returns.
        blocked |= node.blocksInput;
        return true;
    }

    bool visitChildren(const Node& group, Vec2 point) {
        if (group.clips() && !contains(contentArea, point)) return false;
        bool hit = false;
        for (auto child = group.children.rbegin(); child != group.children.rend() && !blocked; ++child) {
            hit |= visit(**child, point);
        }
        return hit;
    }
};

} // namespace

std::vector<Object> listenersAt(Vec2 point, Gesture gesture) {
    Search search{gesture};
    search.visit(tree::root(), point);
    return std::move(search.listeners);
}

bool isTouchable(Object object) {
    return object.alpha() > 0 && (object == stage() || isTouchable(object.parent()));
}

} // namespace standto
