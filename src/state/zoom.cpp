/*
 * Shows the whole field while the zoom button is held and puts everything back on release.
 * zoomToggle starts the overview when the touch begins and calls resetZoom when it ends, with
 * game.isZoomedOut telling whether there is anything to undo. The layers are squashed one by one,
 * so that each can keep a different share of its height.
 */
#include "state/zoom.h"

#include "state/battlefield.h"
#include "state/counters.h"
#include "state/game_state.h"

namespace standto {
namespace {

constexpr Squash flatSquash{1075, 0.25};
constexpr Squash spriteSquash{1000, 0.3};

void beginOverview() {
    game.isZoomedOut = true;
    // Should this touch be cancelled, the next one lands here wherever it falls, and its release ends it.
    game.zoomHotSpot.scale(100);
    game.hudGroup.hide();
    game.planningToolGroup.hide();
    game.zoomButton.alpha(0.5);
    game.gameButtonGroup.alpha(touchable);
    game.startAttackButton.hide();
    setCountersAlpha(0);
    zoomOut(1200ms, {930, 0.34}, {1070, 0.25});
}

} // namespace

// Widths shrink to 0.37 on every layer, so the field's 3000 becomes 1110; its height becomes 750
// on a flat layer and 900 on the sprites'.
void zoomOut(Millis time, Squash air, Squash lighting) {
    centreViewOn(mapCentre, 1ms);
    for (Object layer : game.scrollView.content().children()) {
        const Squash squash = layer == game.spriteGroup     ? spriteSquash
                              : layer == game.airFXGroup    ? air
                              : layer == game.lightingGroup ? lighting
                                                            : flatSquash;
        tween(layer, time,
              {.x = 950, .y = squash.y, .xScale = 0.37, .yScale = squash.yScale, .ease = Ease::outQuart});
    }
}

void zoomBack(Millis time) {
    for (Object layer : game.scrollView.content().children()) {
        // A quick release can come while the layer is still shrinking, and that tween would work
        // against this one.
        cancelTweens(layer);
        tween(layer, time, {.x = 0, .y = 0, .scale = 1});
    }
}

bool zoomToggle(const Touch& touch) {
    if (touch.phase == Phase::began) beginOverview();
    if (touch.phase == Phase::ended) resetZoom();
    return true;
}

void resetZoom() {
    if (!game.isZoomedOut) return;
    game.isZoomedOut = false;
    game.zoomHotSpot.scale(1);
    game.zoomButton.show();
    game.gameButtonGroup.show();
    game.zombiesLeftToKillText.show();
    // Brings back only what suits the session: the tools in planning, the HUD and attack button in
    // planning or pause.
    if (inSession(PlaySession::planning)) game.planningToolGroup.show();
    if (inSession(PlaySession::planning) || inSession(PlaySession::gamePaused)) {
        game.hudGroup.show();
        game.startAttackButton.show();
        setCountersAlpha(1);
    }
    zoomBack(300ms);
}

} // namespace standto
