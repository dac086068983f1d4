// The controls round the edge of the screen: the score plinth, the tools and the buttons.
#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/display.h"

namespace standto {

// Where the controls are, for the tutorials and the help to point at.
inline constexpr Vec2 settingsSpot{screenCentre.x + 234, 64};
inline constexpr Vec2 helpSpot{screenCentre.x + 140, 64};
inline constexpr Vec2 healthUpSpot{contentWidth - 64, screenCentre.y - 148};
inline constexpr Vec2 fixUpSpot{contentWidth - 64, screenCentre.y - 74};
inline constexpr Vec2 freshAmmoSpot{contentWidth - 64, screenCentre.y};
inline constexpr Vec2 newUnitSpot{contentWidth - 64, screenCentre.y + 74};
inline constexpr Vec2 newBarricadeSpot{contentWidth - 64, screenCentre.y + 148};
inline constexpr Vec2 battleButtonSpot{contentWidth - 80, contentHeight - 64};
inline constexpr Vec2 zoomButtonSpot{80, contentHeight - 64};

// Built once for the whole run, in this order.
void makeUI();
void makeInGameLoopUI();

Object scorePlinth();

void uiOntoScreen();
void uiOffScreen();

// Shows the edges that the wave will come from.
void attackDirectionArrows();

// A roll call and a muster by turns while planning; always a muster in a fight.
void chooseWhichMuster();

// The muster, stats and zoom buttons, down the left edge.
void hideSideButtons();
void showSideButtons();

// Clears the screen of controls for a panel, and brings them back.
void hideControls();
void showControls();

// The start and pause buttons fade in, and answer only once they have.
void offerButton(Object button, Millis fadeIn, std::function<void(Vec2 tap)> handler);
void offerStartAttackButton(Millis fadeIn);
void withdrawButton(Object button);

// Also ends any countdown that is running on it.
void removeWarningBar();

} // namespace standto
