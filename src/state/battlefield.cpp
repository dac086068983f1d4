#include "state/battlefield.h"

#include "state/later.h"

namespace standto {
namespace {

// The ground picture is stretched threefold; this fine grit over it is what makes it look sharp.
void layRubbleGrid() {
    constexpr int tilesAcross = 6;
    constexpr double tileSize = 512;
    for (int row = 0; row < tilesAcross; ++row) {
        for (int column = 0; column < tilesAcross; ++column) {
            const Vec2 corner{column * tileSize - 50, row * tileSize};
            image("rubbleTexture.jpg", corner)
                .anchor(topLeft)
                .blend(Blend::multiply)
                .alpha(0.3)
                .in(game.groundGroup);
        }
    }
}

void setLook(bool asPlan) {
    for (Object art :
         {game.groundGroup, game.spriteGroup, game.jumpingUnitGroup, game.airFXGroup, game.lightingGroup}) {
        art.alpha(asPlan ? 0 : 1);
    }
    for (Object plan :
         {game.pauseOverlayGroup, game.structureIconGroup, game.unitIconGroup, game.unitInfoBarGroup}) {
        plan.alpha(asPlan ? 1 : 0);
    }
    for (const DefenceTile& tile : game.defenceTile) tile.tile.alpha(asPlan ? 0.2 : 0);
}

} // namespace

void loadBattleFieldGFX() {
    // Both floors lie still under all else, but for a mark or a puff now and then.
    game.groundGroup.keepPicture();
    game.pauseOverlayGroup.keepPicture();
    image("groundV3.jpg", mapCentre).scale(3.1, 3).in(game.groundGroup);
    layRubbleGrid();
    image("groundCentre.png", mapCentre + Vec2{0, 20}).scale(1.1).alpha(0.7).in(game.groundGroup);
    image("fakeGround.png", mapCentre).scale(5).in(game.pauseOverlayGroup);
    game.timeOfDayTint = rectangle(mapCentre, contentSize * 5).hide().in(game.lightingGroup);
    game.nightLightFX = image("nightLightFX.png", mapCentre).scale(4).hide().in(game.lightingGroup);
}

void setGameLook() {
    setLook(false);
}

void setPauseLook() {
    setLook(true);
}

void centreViewOn(Vec2 fieldPoint, Millis time) {
    game.scrollView.scrollTo(screenCentre - fieldPoint, time);
}

Vec2 onField(Vec2 screenPoint) {
    return screenPoint - game.scrollView.contentPosition();
}

Vec2 onScreen(Vec2 fieldPoint) {
    return fieldPoint + game.scrollView.contentPosition();
}

void screenShakes() {
    if (inSession(PlaySession::demo)) return;
    constexpr Vec2 jolt{3, 3};
    const Vec2 before = game.scrollView.contentPosition();
    game.scrollView.scrollTo(before + jolt, 1ms);
    // Started from the next step, so that the first half is seen.
    afterInLevel(15ms + stepLength, [=] { game.scrollView.scrollTo(before - jolt, 1ms); });
}

} // namespace standto
