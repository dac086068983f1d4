/*
 * Draws an on-screen keyboard as one group and turns touches on its cells into the callbacks of
 * its setup. Each cell's handler leads to one method that follows the finger, acts on release and
 * then repaints every key from the shift state. The handlers share ownership of the keyboard
 * object, so it must already be held by a shared pointer when the keys are built.
 */
#include "platform/keyboard.h"

#include <array>
#include <cctype>
#include <memory>

#include "platform/transform.h"
#include "platform/tween.h"

namespace standto {
namespace {

// These three codes stand for commands in the rows below, so the characters themselves cannot be
// typed.
constexpr char shiftKey = '^';
constexpr char deleteKey = '<';
constexpr char okKey = '>';

// Counted in columns, with Shift and Delete as 2 and OK as 3, no row may exceed 12. The last is 2
// + 7 + 3 = 12; the third has 10 and is centred.
constexpr std::array<std::string_view, 4> rows{"1234567890<", "qwertyuiop!?", "asdfghjkl.", "^zxcvbnm>"};
constexpr double columns = 12;
constexpr double border = 10;
constexpr double gap = 9;
constexpr double cornerRadius = 10;
constexpr double indicatorSize = 128;

struct KeyLook {
    std::string label;
    double columns = 1;
    Colour face = theme::face;
};

KeyLook lookOf(char key) {
    switch (key) {
        case shiftKey: return {"Shift", 2, theme::darkFace};
        case deleteKey: return {"Delete", 2, theme::darkFace};
        case okKey: return {"OK", 3, theme::paleFace};
        default: return {{key}};
    }
}

bool isCommand(char key) {
    return key == shiftKey || key == deleteKey || key == okKey;
}

struct Key {
    char code = 0;
    Bounds cell;
    Object cap;
    Object label;
};

// Its keys' handlers own it, so it goes when they do.
class Keyboard : public std::enable_shared_from_this<Keyboard> {
public:
    // Reads startsShifted from the member, which is ready because setup_ is declared before
    // shifted_.
    explicit Keyboard(KeyboardSetup setup) : setup_(std::move(setup)), shifted_(setup_.startsShifted) {}

    Object build() {
        const Bounds panel{0, contentHeight - setup_.height, contentWidth, contentHeight};
        // Blocks input across the whole panel, so a touch beside the keys does not reach what lies
        // beneath.
        rectangle(panel.centre(), {panel.width(), panel.height()})
            .tint({0.11, 0.1, 0.05})
            .blockInput()
            .in(root_);
        rectangle({screenCentre.x, panel.top}, {panel.width(), 3}).tint(theme::face).in(root_);

        const Bounds area = grown(panel, -border);
        // The width is (1136 - 20) / 12 = 93 units a column.
        const Vec2 cell{area.width() / columns, area.height() / rows.size()};
        for (std::size_t row = 0; row < rows.size(); ++row) addRow(rows[row], area.top + cell.y * row, cell);
        showKeys();
        return root_;
    }

private:
    void addRow(std::string_view codes, double top, Vec2 cell) {
        // The row's full width is needed first to centre it: ten columns make 930, so that row
        // starts at 568 - 465 = 103.
        double width = 0;
        for (char code : codes) width += lookOf(code).columns * cell.x;
        double left = screenCentre.x - width / 2;
        for (char code : codes) {
            addKey(code, boxAt({left, top}, {lookOf(code).columns * cell.x, cell.y}));
            left = keys_.back().cell.right;
        }
    }

    void addKey(char code, const Bounds& cell) {
        const Vec2 size{cell.width() - gap, cell.height() - gap};
        const Vec2 capCentre = cell.centre() - Vec2{0, 2};
        const double fontSize = size.y * (isCommand(code) ? 0.46 : 0.58);
        // The rim goes in first, at full size. The cap over it is 4 shorter and centred 2 higher,
        // so their tops meet and 4 units of rim show below.
        roundedRectangle(cell.centre(), size, cornerRadius).tint(theme::rim).in(root_);
        const Object cap = roundedRectangle(capCentre, size - Vec2{0, 4}, cornerRadius).in(root_);
        // Left empty until showKeys writes the label, which is why build calls it after the last
        // row.
        const Object label = text("", capCentre, fontSize).bold().tint(theme::ink).in(root_);
        keys_.push_back({code, cell, cap, label});

        // The whole cell answers, so a finger between two caps still types.
        rectangle(cell.centre(), {cell.width(), cell.height()})
            .alpha(touchable)
            .in(root_)
            .onTouch([self = shared_from_this(), index = keys_.size() - 1](const Touch& touch) {
                // Looks the key up by index, since keys_ may move its elements while later keys
                // are added.
                self->follow(self->keys_[index], touch);
                // Claims the touch even on a dead key, so that it is not offered to anything
                // further down.
                return true;
            });
    }

    // A key acts when the finger leaves the glass; sliding off it first takes the press back.
    void follow(const Key& key, const Touch& touch) {
        if (!isLive(key)) return;
        // The cell is in the group's units and the touch in the screen's, so the test holds only
        // while the group is neither moved nor scaled.
        const bool onKey = contains(key.cell, touch.at);
        if (touch.phase == Phase::began) indicateTouch(touch.at);
        if (touch.phase == Phase::ended && onKey) act(key);
        // Repaints after the action, so a changed shift shows at once, and before the pressed
        // tint, which it would otherwise wipe out.
        showKeys();
        if (onKey && (touch.phase == Phase::began || touch.phase == Phase::moved)) {
            key.cap.tint(theme::pressed);
        }
    }

    void act(const Key& key) {
        switch (key.code) {
            case shiftKey: shifted_ = !shifted_; break;
            case deleteKey: setup_.onDelete(); break;
            case okKey: setup_.onOk(); break;
            // The letter is read while shift still holds, and only then is shift dropped.
            default: setup_.onLetter(letterOn(key)); shifted_ = false;
        }
    }

    void indicateTouch(Vec2 at) const {
        const Object ring = circle(at, indicatorSize / 2).tint(theme::pressed.withAlpha(0.4));
        ring.stroke(5, theme::pressed).scale(0.5).in(root_);
        // Grows from half size to full while fading out, then removes itself, so that rings do not
        // pile up in the group.
        tween(ring, 350ms, {.scale = 1, .alpha = 0, .ease = Ease::outSine}).thenRemove();
    }

    void showKeys() const {
        for (const Key& key : keys_) {
            const KeyLook look = lookOf(letterOn(key));
            key.label.write(look.label);
            key.cap.tint(key.code == shiftKey && shifted_ ? theme::pressed : look.face);
            key.cap.alpha(isLive(key) ? 1 : 0.25);
        }
    }

    // Digits, punctuation and the command codes have no upper case and come through unchanged, so
    // lookOf still recognises a command while shifted.
    char letterOn(const Key& key) const { return shifted_ ? char(std::toupper(key.code)) : key.code; }

    bool isLive(const Key& key) const {
        // Tests the letter as shifted: if only "A" is allowed, that key is dead until Shift is on.
        return isCommand(key.code) || setup_.allowedCharacters.find(letterOn(key)) != std::string::npos;
    }

    KeyboardSetup setup_;
    bool shifted_;
    Object root_ = group();
    std::vector<Key> keys_;
};

} // namespace

Object keyboard(KeyboardSetup setup) {
    // The pointer made here is gone on return; the copies in the handlers keep the keyboard alive.
    return std::make_shared<Keyboard>(std::move(setup))->build();
}

} // namespace standto
