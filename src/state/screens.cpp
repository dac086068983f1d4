/*
 * Builds full-screen covers in layers, each opener adding to the one before: a touch blocker, then
 * black, then a picture. What comes back is the group, so removing it takes the whole screen away.
 * The small helpers make parts that callers place and give handlers.
 */
#include "state/screens.h"

#include "platform/tween.h"

namespace standto {

Object openClearScreen() {
    const Object screen = group();
    tapZone(screenCentre, contentSize * 5).blockInput().in(screen); // the letterbox too
    return screen;
}

Object openScreen() {
    const Object screen = openClearScreen();
    rectangle(screenCentre, contentSize).tint(black).in(screen);
    return screen;
}

Object openPictureScreen(std::string_view file, Colour tint) {
    const Object screen = openScreen();
    image(file, screenCentre).scale(pictureScreenStretch, 1).tint(tint).fillLetterbox().in(screen);
    return screen;
}

void emptyGroup(Object group) {
    // Only the children go; the group stays and can be filled again.
    for (Object child : group.children()) child.remove();
}

Object exitButton(Vec2 at) {
    return image("informationPanelExitButton.png", at);
}

Object fadeInExit(Object screen, double fromScale) {
    // Comes back without a handler, so the caller must attach one.
    const Object exit = exitButton(screenExitSpot).scale(fromScale).hide().in(screen);
    tween(exit, 1000ms, {.scale = 1.5, .alpha = 1, .ease = Ease::outElastic});
    return exit;
}

Object tapZone(Vec2 at, Vec2 size) {
    // Nearly a bare rectangle: it does not block input, so callers add blockInput where touches
    // must not pass through.
    return rectangle(at, size).alpha(touchable);
}

Object noticeBox(Vec2 at, Vec2 size, double cornerRadius, double darkness) {
    return roundedRectangle(at, size, cornerRadius)
        .tint(black.withAlpha(darkness))
        .stroke(5, amber)
        .blockInput();
}

} // namespace standto
