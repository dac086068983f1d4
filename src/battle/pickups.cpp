/*
 * Rolls once a tick for a new find near the border of the field and pays it out when a soldier
 * touches it. Each find carries a sensor with its number, by which the contact leads back to the
 * record. The reward is given at once, the picture and sensor go 200 ms later, and the record
 * itself stays, marked as collected, until it is removed by number. Potions go straight into
 * stock, while a purse pays coin by coin.
 */
#include "battle/pickups.h"

#include "platform/random.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/later.h"
#include "state/sensing.h"
#include "state/sounds.h"

namespace standto {
namespace {

using enum PickUpKind;

constexpr Bounds borderBands[] = {
    {100, 400, 2800, 650},
    {1800, 400, 2800, 2500},
    {100, 2100, 2800, 2600},
    {100, 500, 650, 2400},
};

// Indexed by the kind, so the order here must match that of PickUpKind.
constexpr const char* pictures[] = {"fatiguePotionPickup.png", "healthPotionPickup.png", "moneyPickup.png"};

constexpr int potionsInAFind = 2;
constexpr int coinsInAPurse = 50;
constexpr int coinValue = 40;

// Six times in eight it is the level's favourite.
PickUpKind rollKind() {
    const int draw = roll(1, 8);
    if (draw <= 6) return game.favouredPickUp;
    // The two remaining draws cover the two other kinds. With cash as favourite, 7 gives fatigue
    // and 8 gives health; with health as favourite, 7 gives fatigue and 8 gives cash.
    if (draw == 7) return game.favouredPickUp == fatiguePickup ? healthPickup : fatiguePickup;
    return game.favouredPickUp == cashPickup ? healthPickup : cashPickup;
}

void emptyPurse() {
    game.moneyText.show();
    playAudioFile("kerching.mp3");
    // Fifty coins of 40 make 2000 in all, paid over about 1250 ms, so the counter has settled well
    // before it fades at 4000 ms.
    repeatInLevel(coinsInAPurse, 25ms, [] {
        game.money += coinValue;
        updateTheMoneyDisplay();
        flingCoin();
    });
    afterInLevel(4000ms, [] {
        // A pause shows the counter on the plinth, where it belongs.
        if (!inSession(PlaySession::gamePaused)) tween(game.moneyText, 1000ms, {.alpha = 0});
    });
}

// The stock is passed by reference, so one routine serves both potion counters.
void takePotions(int& stock, const PickUp& find, Colour colour) {
    stock += potionsInAFind;
    goodNewsRing(find.position(), colour, game.alertGroup);
}

} // namespace

void spawnPickUp() {
    if (!oneIn(game.pickUpChance)) return;
    // The band is picked first and the point within it second, so a large band is no likelier than
    // a small one.
    const Vec2 at = rollPoint(pickOne(borderBands));
    const PickUpKind kind = rollKind();
    // Only an announcement in a fixed place, which swells and vanishes; the find that can be
    // fetched is made below.
    swellAway(game.flourishes.add(image(pictures[indexOf(kind)], {96, 96})), 2000ms, 2);
    makePickup(kind, at);
}

PickUp& makePickup(PickUpKind kind, Vec2 at) {
    PickUp& pickUp = game.pickUp.add();
    pickUp.id = kind;
    pickUp.picture = image(pictures[indexOf(kind)], at).scale(0.4).in(game.alertGroup);
    // The record must exist by now, since its number goes into the sensor and is all that a
    // contact reports back.
    addBoxSensor(pickUp.picture, ObjType::pickUp, pickUp.myNumber);
    return pickUp;
}

void pickUpReward(PickUp& pickUp) {
    afterWith(200ms, pickUp, [](PickUp& taken) {
        removeSensor(taken.picture.hide());
        taken.isCollected = true;
    });
    switch (pickUp.id) {
        case fatiguePickup: return takePotions(game.fatiguePotions, pickUp, cyan);
        case healthPickup: return takePotions(game.healthPotions, pickUp, red);
        case cashPickup: return emptyPurse();
    }
}

void removePickUp(int number) {
    // The picture has to go first: erasing the record gives up the handle needed to remove it.
    game.pickUp[number].picture.remove();
    game.pickUp.erase(number);
}

} // namespace standto
