/*
 * Sets the light over the field from a table with one row for each time of day, along with the
 * fatigue that fighting in it costs. timeOfDayFn first stops what the last light left running,
 * then lays the new tint, and at night lights the lamp or by day starts the sand. Lamp and sand
 * then keep themselves going until stillTheLight cancels them.
 */
#include "state/time_of_day.h"

#include "platform/random.h"
#include "state/game_state.h"

namespace standto {
namespace {

struct Light {
    Colour wash;
    Blend blend;
    double alpha;
    int fatigue; // added to every shot and every melee round
};

// Rows stand in the order of TimeOfDay, whose place picks one: dusk is 1, so alpha 0.6 and fatigue
// 1.
constexpr Light lights[] = {
    {{1, 0.7, 0.6}, Blend::normal, 0, 0},       // day
    {{0.7, 0.2, 0}, Blend::multiply, 0.6, 1},   // dusk
    {{0, 0.1, 1}, Blend::multiply, 0.75, 2},    // night
    {{0.2, 0.6, 0.7}, Blend::multiply, 0.7, 3}, // dawn
};

// The haze of blown sand thins and thickens without end.
void flickeringSand(bool thickens) {
    const TweenTarget thick{.scale = 4.2, .alpha = 0.3};
    const TweenTarget thin{.scale = 4.1, .alpha = 0};
    tween(game.timeOfDayTint, rollMillis(500, 5000), thickens ? thick : thin).then([thickens] {
        flickeringSand(!thickens);
    });
}

void lightTheLamp() {
    const Object lamp = game.nightLightFX.additive().show();
    tween(lamp, 1000ms, {.scale = 4.2, .rotation = 2, .alpha = 0.4}).then([lamp] {
        pulse(lamp, 1000ms, {.scale = 4.1, .rotation = 2, .alpha = 0.8},
              {.scale = 4.2, .rotation = 0, .alpha = 0.4});
    });
}

} // namespace

void stillTheLight() {
    cancelTweens(game.timeOfDayTint);
    cancelTweens(game.nightLightFX);
}

void timeOfDayFn(TimeOfDay timeOfDay) {
    const Light& light = lights[indexOf(timeOfDay)];
    game.timeOfDay = timeOfDay;
    game.timeOfDayFatigue = light.fatigue;

    // Comes before the new tint, or a tween still running would go on changing its alpha.
    stillTheLight();
    game.timeOfDayTint.tint(light.wash).blend(light.blend).alpha(light.alpha).toFront();
    game.nightLightFX.hide().toFront();

    if (timeOfDay == TimeOfDay::night) lightTheLamp();
    if (timeOfDay == TimeOfDay::day) {
        tween(game.timeOfDayTint, 2000ms, {.scale = 4.2, .alpha = 0.2}).then([] { flickeringSand(false); });
    }
}

} // namespace standto
