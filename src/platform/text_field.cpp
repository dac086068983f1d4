/*
 * Runs a text field that opens an on-screen keyboard when pressed. build makes the box, label and
 * caret; openKeyboard adds a group with the shade, a caption and the keyboard, and finish removes
 * it and reports the entry. Whether that group, editing_, exists is the only record of being open,
 * and show redraws the field from it and from entry_ after each change.
 */
#include "platform/text_field.h"

#include <memory>

#include "platform/keyboard.h"
#include "platform/tween.h"

namespace standto {
namespace {

constexpr std::size_t longestEntry = 12; // what a row of the leaderboard has room for
constexpr double fieldHeight = 72;
constexpr double fontSize = 40;
constexpr double captionSize = 26;
constexpr double cornerRadius = 14;
constexpr double rimWidth = 5;

// The handlers of its objects own it, so it goes when they do.
class TextField : public std::enable_shared_from_this<TextField> {
public:
    explicit TextField(TextFieldSetup setup) : setup_(std::move(setup)) {}

    Object build() {
        box_ = roundedRectangle(setup_.at, {setup_.width, fieldHeight}, cornerRadius).tint(theme::paleFace);
        box_.blockInput().in(root_).onTouch([self = shared_from_this()](const Touch& touch) {
            // The box stays touchable while the keyboard is up, so a further press must not open a
            // second one.
            if (touch.phase == Phase::began && !self->editing_.exists()) self->openKeyboard();
            return true;
        });
        label_ = text("", setup_.at, fontSize).bold().tint(setup_.textColour).in(root_);
        caret_ = rectangle(setup_.at, {3, fontSize * 1.1}).tint(setup_.textColour).in(root_);
        show();
        return root_;
    }

private:
    void openKeyboard() {
        const auto self = shared_from_this();
        // The whole field comes in front of its neighbours, but within it this group goes behind
        // the box, label and caret, so the shade does not dim them.
        editing_ = group().in(root_.toFront()).toBack();
        // Added first, so that the caption and the keyboard lie above the shade.
        addShade();
        const Vec2 belowField = setup_.at + Vec2{0, fieldHeight / 2 + captionSize};
        text(setup_.quitCaption, belowField, captionSize).bold().tint(theme::face).in(editing_);
        keyboard({.height = setup_.keyboardHeight,
                  .allowedCharacters = setup_.allowedCharacters,
                  .startsShifted = entry_.empty(),
                  .onLetter = [self](char letter) { self->type(letter); },
                  .onDelete = [self] { self->rubOut(); },
                  .onOk = [self] { self->finish(); }})
            .in(editing_);
        show();
    }

    // It takes touches rather than taps, or the press that opens the keyboard could also close it.
    void addShade() {
        const Object shade =
            rectangle(screenCentre, contentSize * 4).tint(black.withAlpha(0.55)).fillLetterbox();
        shade.blockInput().in(editing_).onTouch([self = shared_from_this()](const Touch& touch) {
            if (touch.phase == Phase::ended) self->finish();
            return true;
        });
    }

    void type(char letter) {
        // The limit counts chars: with 12 entered, a further letter is dropped.
        if (entry_.size() < longestEntry) entry_ += letter;
        show();
    }

    void rubOut() {
        if (!entry_.empty()) entry_.pop_back();
        show();
    }

    void finish() {
        // The group has to go before show, which would otherwise draw the field as still open. The
        // callback comes last, once the field is back at rest.
        editing_.remove();
        show();
        if (setup_.onOk) setup_.onOk(entry_);
    }

    void show() const {
        box_.stroke(rimWidth, editing_.exists() ? theme::pressed : theme::darkFace);
        label_.write(entry_.empty() ? setup_.caption : entry_).alpha(entry_.empty() ? 0.55 : 1);

        // It stands before the caption, and after an entry.
        const double side = entry_.empty() ? -1 : 1;
        // A pulse from the previous call would go on changing the alpha that is set next.
        cancelTweens(caret_);
        // The label has just been rewritten, so its size is that of the new text. With the field
        // at x 300 and a label 100 wide, the caret stands at 245 before a caption and at 355 after
        // an entry.
        caret_.atX(setup_.at.x + side * (label_.size().x / 2 + 5)).alpha(editing_.exists() ? 1 : 0);
        if (!editing_.exists()) return;
        pulse(caret_, 500ms, {.alpha = 0, .ease = Ease::inQuart}, {.alpha = 1, .ease = Ease::outQuart});
    }

    TextFieldSetup setup_;
    std::string entry_;
    Object root_ = group();
    Object box_;
    Object label_;
    Object caret_;
    Object editing_; // the keyboard and all that comes up with it
};

} // namespace

Object textField(TextFieldSetup setup) {
    // This pointer is gone on return; the copies held by the touch handlers keep the field alive.
    // shared_from_this in build also needs the field to be owned by a shared_ptr already.
    return std::make_shared<TextField>(std::move(setup))->build();
}

} // namespace standto
