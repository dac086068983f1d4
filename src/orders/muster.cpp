// The two orders that move the whole squad: the roll call and the muster.
#include "battle/movement.h"
#include "battle/rest.h"
#include "platform/random.h"
#include "state/battlefield.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/measure.h"
#include "state/sounds.h"
#include "state/structures.h"

namespace standto {
namespace {

using Posts = std::array<Vec2, maximumUnits>;

constexpr audio::Channel trumpetChannel = 20;
constexpr Vec2 paradeGround = mapCentre + Vec2{0, 490};

// Rows of ten, 60 apart. Soldier 0 stands 300 to the left of the parade ground's centre, soldier 9
// stands 240 to the right, and soldier 10 begins the next row at -300 again.
Posts paradeSquares() {
    Posts squares;
    for (int k = 0; k < maximumUnits; ++k) {
        squares[k] = paradeGround + Vec2{-300 + 60.0 * (k % 10), 60.0 * (k / 10)};
    }
    return squares;
}

struct Side {
    Vec2 start; // from the centre of the field
    Vec2 direction;
    int points;
    int widestGap;
};

// The sides give 8 + 5 + 8 + 5 = 26 points, and musterOrder goes up to 26. Taking a point away
// would make that table read past the end of the ring.
constexpr Side ringSides[] = {
    {{-350, -200}, {1, 0}, 8, 80},
    {{300, -200}, {0, 1}, 5, 75},
    {{300, 200}, {-1, 0}, 8, 80},
    {{-330, 210}, {0, -1}, 5, 75},
};

// Goes round the sides in turn, so that even a small squad covers all four.
constexpr int musterOrder[maximumUnits] = {1,  9,  14, 22, 3,  10, 16, 23, 5,  11,
                                           18, 24, 7,  12, 20, 25, 2,  13, 15, 26};

Posts rollMusterPoints() {
    std::vector<Vec2> ring;
    for (const Side& side : ringSides) {
        Vec2 point = mapCentre + side.start;
        for (int i = 0; i < side.points; ++i) {
            // Steps add up and the first is taken before any point is stored, so the eighth point
            // of a long side lies 520 to 640 from its start.
            point = point + side.direction * roll(65, side.widestGap);
            ring.push_back(point);
        }
    }
    Posts posts;
    // musterOrder counts from one, hence the subtraction.
    for (int k = 0; k < maximumUnits; ++k) posts[k] = ring[musterOrder[k] - 1];
    return posts;
}

// Clears away whatever he was doing before the new walk. The cursor has to be on the post before
// walkToCursor is called.
void march(Unit& unit, Vec2 post, double cursorAlpha) {
    haltUnit(unit);
    forceUnitToWake(unit);
    endJob(unit);
    ignoreContacts(unit.attackArea);
    unit.isMustered = true;
    unit.facing = getImageRotation(unit.position(), post);
    unit.selectedUnit.at(post).alpha(cursorAlpha);
    walkToCursor(unit);
}

void fallIn(const Posts& posts, double cursorAlpha) {
    playAudioFileSpecificVolume("trumpetCall.mp3", trumpetChannel, 0.3);
    std::size_t k = 0;
    // The remainder makes posts repeat should the squad outnumber them, instead of reading past
    // the array.
    for (Unit& unit : game.unit) march(unit, posts[k++ % posts.size()], cursorAlpha);
}

} // namespace

void rollCall() {
    fallIn(paradeSquares(), 0.5);
    if (game.unit.count() > 0) centreViewOn(paradeGround, 1500ms);
}

void musterTheTroops() {
    fallIn(rollMusterPoints(), touchable);
    centreViewOn(mapCentre - Vec2{0, 50}, 2000ms);
}

} // namespace standto
