/*
 * Carries out calls on Object handles by finding the Node behind the handle anew on each call, so
 * an Object holds no pointer that could dangle. Plain fields are written through edit and set and
 * read through get; calls meant for one kind of node go through contentOf, which gives null for
 * the other kinds. When the lookup fails, nothing is changed and the caller gets a default value.
 * Moves between groups run through in, focus is kept by the input module, and the functions at the
 * end create nodes by handing their content to tree::add.
 */
#include "platform/display.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/node.h"

namespace standto {
namespace {

template <class Change>
Object edit(Object object, Change change) {
    // The handle comes back even when no node was found, so a chain of setters runs on harmlessly
    // after its object is gone.
    if (Node* node = tree::find(object)) change(*node);
    return object;
}

template <class Field, class Value>
Object set(Object object, Field Node::*field, Value value) {
    // Moving out of the captured value is sound because edit runs the change at most once.
    return edit(object, [&](Node& node) { node.*field = std::move(value); });
}

template <class Field>
Field get(Object object, Field Node::*field, Field whenGone = {}) {
    const Node* node = tree::find(object);
    // The field is returned by value, so the caller's result does not depend on the node living
    // on.
    return node ? node->*field : whenGone;
}

// Nothing if the object is gone or is of another kind.
template <class Kind>
Kind* contentOf(Object object) {
    Node* node = tree::find(object);
    // The result points into the node itself, so it must not be kept beyond the call that asked
    // for it.
    return node ? std::get_if<Kind>(&node->content) : nullptr;
}

template <class Change>
Object restyle(Object object, Change change) {
    if (TextBlock* block = contentOf<TextBlock>(object)) change(block->restyle());
    return object;
}

// Climbs from the node through its parents. A node counts as lying within itself, and running out
// of parents means no.
bool liesWithin(const Node* node, const Node& group) {
    return node && (node == &group || liesWithin(node->parent, group));
}

double withinOne(double value) {
    return std::clamp(value, 0.0, 1.0);
}

Colour withinOne(Colour colour) {
    return {withinOne(colour.r), withinOne(colour.g), withinOne(colour.b), withinOne(colour.a)};
}

} // namespace

bool Object::exists() const {
    return tree::find(*this) != nullptr;
}

void Object::remove() const {
    // The root has no parent, so it cannot be removed.
    if (Node* node = tree::find(*this); node && node->parent) tree::remove(*node);
}

Object Object::in(Object group) const {
    return edit(*this, [&](Node& node) {
        Node* home = tree::find(group);
        // Refusing a home inside the node itself keeps the tree free of cycles: a group moved into
        // its own grandchild would be cut off from the root and become its own ancestor.
        if (home && home->isGroup() && !liesWithin(home, node)) tree::moveToTopOf(*home, node);
    });
}

Object Object::toFront() const {
    // Moving to the top of the group it is already in changes only the order among its siblings.
    return in(parent());
}

Object Object::toBack() const {
    return edit(*this, [](Node& node) {
        if (!node.parent) return;
        std::vector<Node*>& siblings = node.parent->children;
        const auto place = std::ranges::find(siblings, &node);
        // Brings this node to the front of the list, to be drawn first, and keeps the others in
        // order: with c chosen, a b c d becomes c a b d.
        std::rotate(siblings.begin(), place, place + 1);
    });
}

Object Object::parent() const {
    const Node* group = get(*this, &Node::parent);
    return group ? group->self : Object();
}

// The list is a snapshot of handles, so a caller may remove or reorder children while walking
// through it.
std::vector<Object> Object::children() const {
    std::vector<Object> objects;
    for (const Node* child : get(*this, &Node::children)) objects.push_back(child->self);
    return objects;
}

void Object::sortChildrenByY() const {
    // A child at y 100 with an offset of 20 sorts as 120, and so lands after one at 110 without
    // being moved on the screen.
    const auto depth = [](const Node* child) { return child->position.y + child->sortOffset; };
    edit(*this, [&](Node& node) { std::ranges::stable_sort(node.children, {}, depth); });
}

// Only stores the number; the order changes at the parent's next sortChildrenByY.
Object Object::sortOffset(double units) const {
    return set(*this, &Node::sortOffset, units);
}

Object Object::at(Vec2 position) const {
    return set(*this, &Node::position, position);
}

Object Object::atX(double x) const {
    return at({x, position().y});
}

Object Object::scale(double factor) const {
    return scale(factor, factor);
}

Object Object::scale(double x, double y) const {
    return set(*this, &Node::scale, Vec2{x, y});
}

Object Object::rotation(double degrees) const {
    return set(*this, &Node::rotation, degrees);
}

Object Object::anchor(Vec2 fraction) const {
    return set(*this, &Node::anchor, fraction);
}

Vec2 Object::position() const {
    return get(*this, &Node::position);
}

Vec2 Object::scale() const {
    return get(*this, &Node::scale);
}

double Object::rotation() const {
    return get(*this, &Node::rotation);
}

Vec2 Object::anchor() const {
    return get(*this, &Node::anchor);
}

Vec2 Object::size() const {
    const Node* node = tree::find(*this);
    const Bounds box = node ? node->box() : Bounds{};
    return {box.width(), box.height()};
}

Bounds Object::contentBounds() const {
    const Node* node = tree::find(*this);
    return node ? node->boundsUnder(node->toStage()) : Bounds{};
}

Object Object::alpha(double value) const {
    return set(*this, &Node::alpha, withinOne(value));
}

Object Object::tint(Colour fill) const {
    return set(*this, &Node::fill, withinOne(fill));
}

Object Object::stroke(double width, Colour colour) const {
    set(*this, &Node::strokeWidth, width);
    return set(*this, &Node::strokeColour, withinOne(colour));
}

Object Object::blend(Blend mode) const {
    return set(*this, &Node::blend, mode);
}

Object Object::keepPicture() const {
    if (Group* group = contentOf<Group>(*this)) group->keepsPicture = true;
    return *this;
}

Object Object::fillLetterbox() const {
    return set(*this, &Node::fillsLetterbox, true);
}

double Object::alpha() const {
    return get(*this, &Node::alpha);
}

Colour Object::tint() const {
    // The fallback is given explicitly, so a gone object reads as fully transparent black and not
    // as Colour's default.
    return get(*this, &Node::fill, black.withAlpha(0));
}

Object Object::write(std::string words) const {
    // Unchanged words return before restyle is reached, so writing the same text every frame does
    // not touch the block's style.
    if (words == this->words()) return *this;
    return restyle(*this, [&](TextStyle& style) { style.words = std::move(words); });
}

Object Object::bold() const {
    return restyle(*this, [](TextStyle& style) { style.weight = Weight::bold; });
}

Object Object::outlined() const {
    return restyle(*this, [](TextStyle& style) { style.isOutlined = true; });
}

Object Object::align(Align alignment) const {
    return restyle(*this, [&](TextStyle& style) { style.alignment = alignment; });
}

Object Object::wrap(double width) const {
    return restyle(*this, [&](TextStyle& style) { style.width = width; });
}

Object Object::boxHeight(double height) const {
    return restyle(*this, [&](TextStyle& style) { style.height = height; });
}

std::string Object::words() const {
    const TextBlock* block = contentOf<TextBlock>(*this);
    return block ? block->style().words : "";
}

Object Object::play(std::string_view sequence) const {
    if (Animation* animation = contentOf<Animation>(*this)) animation->play(sequence);
    return *this;
}

Object Object::pauseAnimation() const {
    if (Animation* animation = contentOf<Animation>(*this)) animation->pause();
    return *this;
}

std::string Object::sequence() const {
    const Animation* animation = contentOf<Animation>(*this);
    return animation ? animation->sequence().name : "";
}

Object Object::onTap(std::function<void(Vec2)> handler) const {
    return set(*this, &Node::tapHandler, std::move(handler));
}

Object Object::onTap(std::function<void()> handler) const {
    // An empty handler has to be caught here: once wrapped in the lambda it would look like a real
    // one, and calling it would throw.
    if (!handler) return ignoreTaps();
    return onTap([handler = std::move(handler)](Vec2) { handler(); });
}

Object Object::onTouch(std::function<bool(const Touch&)> handler) const {
    return set(*this, &Node::touchHandler, std::move(handler));
}

Object Object::ignoreTaps() const {
    return set(*this, &Node::tapHandler, nullptr);
}

Object Object::ignoreTouches() const {
    return set(*this, &Node::touchHandler, nullptr);
}

Object Object::blockInput() const {
    return set(*this, &Node::blocksInput, true);
}

Object Object::takeFocus() const {
    // A gone object must not take the focus, since it could never answer the input sent to it.
    if (exists()) input::setFocus(*this);
    return *this;
}

Object Object::releaseFocus() const {
    // Clears the focus only if this object holds it, so a late release does not take it from
    // another.
    if (hasFocus()) input::setFocus({});
    return *this;
}

bool Object::hasFocus() const {
    // Without the existence check, an empty handle would equal the empty focus that releaseFocus
    // sets.
    return exists() && input::focus() == *this;
}

Object stage() {
    return tree::root().self;
}

Object group() {
    return tree::add(Group{}, {}).anchor(topLeft);
}

Object image(std::string_view file, Vec2 at) {
    return tree::add(Image{Picture::named(file)}, at);
}

Object rectangle(Vec2 at, Vec2 size) {
    return roundedRectangle(at, size, 0);
}

Object roundedRectangle(Vec2 at, Vec2 size, double cornerRadius) {
    // Negative sizes are made positive first, because clamp needs an upper limit that is not below
    // zero.
    size = {std::abs(size.x), std::abs(size.y)};
    // The radius stops at half the shorter side: a 40 by 20 box asked for 15 gets 10, which rounds
    // its short ends fully.
    return tree::add(Shape{size, std::clamp(cornerRadius, 0.0, std::min(size.x, size.y) / 2)}, at);
}

Object circle(Vec2 at, double radius) {
    // A square of side 2r with corners of radius r has no straight edge left, so it is a circle.
    return roundedRectangle(at, {2 * radius, 2 * radius}, radius);
}

Object text(std::string words, Vec2 at, double fontSize) {
    return tree::add(TextBlock({.words = std::move(words), .fontSize = fontSize}), at);
}

} // namespace standto
