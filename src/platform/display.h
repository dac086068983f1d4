// The display tree: what is on the screen, and what answers a finger.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/handle.h"
#include "platform/touch.h"

namespace standto {

// At this alpha an object is not drawn but still answers touches. At 0 it does neither.
inline constexpr double touchable = 0.01;

enum class Blend { normal, add, multiply };
enum class Align { left, centre, right };

// Anchors, as fractions of an object's size.
inline constexpr Vec2 topLeft{0, 0};
inline constexpr Vec2 topMiddle{0.5, 0};
inline constexpr Vec2 leftMiddle{0, 0.5};
inline constexpr Vec2 rightMiddle{1, 0.5};

// Names one display object. Once the object is gone every setter does nothing and every getter gives zero
// or nothing. Setters return the object, so they chain.
class Object {
public:
    Object() = default;
    explicit Object(Handle handle) : handle_(handle) {}

    bool exists() const;
    Handle handle() const { return handle_; }
    friend bool operator==(Object, Object) = default;

    // Takes its children, tweens, timers and sensor with it, and gives up the focus.
    void remove() const;

    // The tree. Later children draw on top.
    Object in(Object group) const; // on top of the group, also if it is there already
    Object toFront() const;
    Object toBack() const;
    Object parent() const;
    std::vector<Object> children() const;
    void sortChildrenByY() const;          // stable; the lowest on the screen ends on top
    Object sortOffset(double units) const; // sorts as though it stood this much lower

    // Its place in its group: the anchor lies at the position, and it scales and turns about that point.
    Object at(Vec2 position) const;
    Object atX(double x) const;
    Object scale(double factor) const;
    Object scale(double x, double y) const;
    Object rotation(double degrees) const;
    Object anchor(Vec2 fraction) const; // the centre unless set; a group's is always its origin
    Vec2 position() const;
    Vec2 scale() const;
    double rotation() const;
    Vec2 anchor() const;
    Vec2 size() const;            // unscaled and without the stroke; a sprite's is its untrimmed frame
    Bounds contentBounds() const; // on the screen, after every transform above it

    // Its look.
    Object alpha(double value) const; // kept within 0 to 1
    Object show() const { return alpha(1); }
    Object hide() const { return alpha(0); }
    Object tint(Colour fill) const; // white unless set; fills a shape or a text, multiplies a picture
    Object stroke(double width, Colour colour = white) const;
    Object blend(Blend mode) const;
    Object additive() const { return blend(Blend::add); }

    // For a group that mostly stands still, such as a ground of many layers: while what it draws opens with
    // an opaque picture and stays the same, it is drawn from one picture of itself.
    Object keepPicture() const;

    // Drawn over the bars of the letterbox as well, as are the backdrop that fills them and the pictures and
    // shades of whole screens. All else stops at the edges of the content area.
    Object fillLetterbox() const;

    double alpha() const;
    Colour tint() const;

    // Texts.
    Object write(std::string words) const;
    Object bold() const;
    Object outlined() const;               // rimmed in black, to be read against any ground
    Object align(Align alignment) const;   // of its lines; left unless set
    Object wrap(double width) const;       // the text is then exactly this wide
    Object boxHeight(double height) const; // and this high, its first line at the top
    std::string words() const;

    // Sprites.
    Object play(std::string_view sequence) const; // from its start; an unknown name plays on as before
    Object pauseAnimation() const;
    std::string sequence() const;

    // Input. An object has one handler of each kind, so attaching replaces.
    Object onTap(std::function<void(Vec2 where)> handler) const;
    Object onTap(std::function<void()> handler) const;
    Object onTouch(std::function<bool(const Touch&)> handler) const; // true: the touch is handled
    Object ignoreTaps() const;
    Object ignoreTouches() const;
    Object blockInput() const; // nothing beneath it gets a touch or a tap that lands on it
    Object takeFocus() const;  // every touch and tap comes here alone, even while it is hidden
    Object releaseFocus() const;
    bool hasFocus() const;

private:
    Handle handle_;
};

// The root of the tree, in content-area units. Every new object starts on top of it.
Object stage();

Object group();
Object image(std::string_view file, Vec2 at);
Object rectangle(Vec2 at, Vec2 size);
Object roundedRectangle(Vec2 at, Vec2 size, double cornerRadius);
Object circle(Vec2 at, double radius);
Object text(std::string words, Vec2 at, double fontSize);

} // namespace standto
