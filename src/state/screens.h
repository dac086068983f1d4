// The common furniture of screens and panels. A screen is one group: removing it removes everything.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace standto {

// A group on top of everything, through which no touch or tap passes. The field still shows through it.
Object openClearScreen();

// The same with the content area blacked out.
Object openScreen();

// A black screen with a picture of 990 by 640 stretched across it, 1.15 wide about the centre.
Object openPictureScreen(std::string_view file, Colour tint = white);

inline constexpr double pictureScreenStretch = 1.15;

// Where a point painted on such a picture, so far from its left edge, lies on the screen.
constexpr double acrossPictureScreen(double pictureX) {
    return screenCentre.x + (pictureX - 990 / 2.0) * pictureScreenStretch;
}

void emptyGroup(Object group);

Object exitButton(Vec2 at);

// The way on from an end screen, in its bottom right corner, springing up from the given scale.
inline constexpr Vec2 screenExitSpot = contentSize - Vec2{70, 70};
Object fadeInExit(Object screen, double fromScale);

Object tapZone(Vec2 at, Vec2 size);

// A dark rounded box for words to stand on.
Object noticeBox(Vec2 at, Vec2 size, double cornerRadius, double darkness);

} // namespace standto
