/*
 * Weighs up what the player owns and offers a gift of money or potions on a screen with three tap
 * zones. Whichever is tapped, the screen goes and planning opens.
 */
#include "story/help_offer.h"

#include "flow/planning_stage.h"
#include "platform/random.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/screens.h"
#include "state/sounds.h"

namespace standto {
namespace {

void takeMoney() {
    game.money += 10000;
    playAudioFile("kerching.mp3");
    for (int coin = 0; coin < 40; ++coin) flingCoin(rollMillis(500, 3000));
}

void takePotions() {
    game.fatiguePotions += 10;
    game.healthPotions += 10;
}

} // namespace

// Eight soldiers, six barricades, three potions, a score of 4000 and 1000 in money come to 7000 +
// 3000 + 4000 + 1000 = 15000.
std::int64_t doesThePlayerNeedSomeHelp() {
    const std::int64_t potions = game.fatiguePotions + game.healthPotions;
    return 500 * (game.unit.count() + game.barricade.count()) + 1000 * potions + game.score + game.money;
}

void helpThePlayer() {
    game.backScreenForTablets.hide();
    const Object screen = openScreen();
    image("twitterScreen-iphone.jpg", {0, 0}).anchor(topLeft).in(screen);
    const auto choice = [screen](double x, void (*take)()) {
        tapZone({x, 325}, {250, 200}).in(screen).onTap([=] {
            take();
            screen.remove();
            planningStage();
        });
    };
    choice(200, takeMoney);
    choice(550, takePotions);
    // The third zone takes nothing and simply moves on.
    choice(900, [] {});
}

} // namespace standto
