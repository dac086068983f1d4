/*
 * Lays the credits out as one tall block of text, rolls it up the screen and lets a tap fade it
 * away early.
 */
#include "orders/credits.h"

#include "state/game_state.h"

namespace standto {
namespace {

constexpr const char* credits = R"(STAND TO, by Stable Lantern Games


GAME DESIGN
Major Aubrey Thistlewood

LEAD PROGRAMMING
Signaller Winifred Quill

GRAPHICS
Sapper Lemuel Daubney

SOUND EFFECTS AND MUSIC
Bugler Tobias Reedling

TESTING AND BALANCING
Pvt. Albert Ackroyd
Pvt. Cyril Bramley
Pvt. Edwin Cobb
Pvt. Frank Dunnock
Pvt. George Fenwick
Pvt. Harold Hobday
Pvt. Percy Larkin
Pvt. Wilfred Tapley


Thank you for holding the farm.
If you have enjoyed your stay, the Major
warmly recommends his other work,
"Forty Years of Turnips",
of which a great many copies remain.)";

} // namespace

void playCredits() {
    const Object roll =
        text(credits, {500, 1600}, 40).outlined().wrap(800).boxHeight(2200).align(Align::centre);
    // It starts at y 1600 and ends at -1200: 2800 units in 50 seconds, an average of 56 a second.
    tween(roll, 50000ms, {.y = -1200});
    game.creditsText = roll.onTap([roll] { tween(roll, 1000ms, {.alpha = 0}); });
}

} // namespace standto
