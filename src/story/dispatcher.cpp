/*
 * Decides what the player sees before a level's planning stage, and plays the closing scene of a
 * completed game. cutSceneChecker goes by game.level: the intro, a scene from the table, one of a
 * few special cases, or no scene at all. Slide shows are handed planningStage as their next step,
 * so that each path through a level's opening leads there. The good ending leads to purge instead.
 */
#include "story/dispatcher.h"

#include <algorithm>

#include "flow/planning_stage.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "story/help_offer.h"
#include "story/slide_show.h"

namespace standto {
namespace {

using enum TimeOfDay;

constexpr const char* storyText = R"(The dead have always walked.

Every age has put them back, filled in
the hole and written down "plague".
It has been a very well kept secret.

Now four years of guns have
woken them all at once.

You are Sergeant Hale. You have
a handful of riflemen, one kettle,
and orders to hold a farm that
nobody has ever heard of.

Behind you lies the only road
to the river, and everyone
who has not yet crossed it.

EPISODE ONE
A LIGHT IN THE WINDOW


Tap to begin)";

// These do not always match the light that the level is fought in.
constexpr TimeOfDay ambienceByLevel[lastLevel] = {
    day,   day,   day,   dusk, dusk, night, night, night, night, night, // 1 to 10
    dawn,  dawn,  dawn,  day,  day,  day,   day,   dusk,  dusk,  day,   // 11 to 20
    night, night, night, dawn, dawn, day,   day,   day,   dusk,  dusk,  // 21 to 30
};

struct CutScene {
    int level;
    const char* stem;
    int panels;
    const char* prompt = "Tap...";
};

// A level appears here at most once, since the search stops at the first match. Level 13 finds
// "CUTSCENE7" with four panels and the default prompt.
constexpr CutScene cutScenes[] = {
    {2, "CUTSCENE2", 4, "Tap to continue..."},
    {3, "CUTSCENE1", 4},
    {4, "CUTSCENE3", 2},
    {6, "CUTSCENE4", 4},
    {7, "CUTSCENE5", 2},
    {8, "CUTSCENE6", 1},
    {13, "CUTSCENE7", 4},
    {14, "CUTSCENE8", 2},
    {19, "CUTSCENE9", 2},
    {20, "CUTSCENE10", 2},
};

constexpr int pleaLevel = 15;
constexpr int helpLevel = 21;
constexpr int assetsThatNeedNoHelp = 25000;

// Levels count from 1 and the table from 0, so level 4 reads place 3, dusk. The level must lie
// from 1 to lastLevel.
TimeOfDay levelAmbience() {
    return ambienceByLevel[game.level - 1];
}

void openLevelWith(const char* prompt, std::vector<std::string> panels) {
    slideShow(promptToTap(prompt),
              {.panels = std::move(panels), .ambience = levelAmbience(), .next = planningStage});
}

void intro() {
    const Object story = text(storyText, {500, 1000}, 40).wrap(800).boxHeight(1200).align(Align::centre);
    // The text climbs 1600 in forty seconds, while the panels are shown.
    tween(story, 40000ms, {.y = -600});
    slideShow(story, {numberedPanels("intro", 7), day, {0.1, 0.2, 0.25}, planningStage});
}

} // namespace

void cutSceneChecker() {
    game.backScreenForTablets.hide();
    if (game.level == 1) return intro();
    if (const auto* scene = std::ranges::find(cutScenes, game.level, &CutScene::level);
        scene != std::end(cutScenes)) {
        return openLevelWith(scene->prompt, numberedPanels(scene->stem, scene->panels));
    }

    // Reached only by levels with no intro and no row in the table. Those return earlier and hand
    // their ambience to the slide show, but a level that goes straight to planning has no other
    // place here to get it.
    switchAmbience(levelAmbience());
    setLoopVolumes(planningVolumes);
    if (game.level == pleaLevel) return openLevelWith("Tap to continue...", {"cutScenePlea.jpg"});
    if (game.level == lastLevel) return openLevelWith("Tap...", numberedPanels("OUTROBAD1", 4));
    // The player's worth is counted only at this level. At 25000 or more there is no offer and
    // planning opens at once.
    if (game.level == helpLevel && doesThePlayerNeedSomeHelp() < assetsThatNeedNoHelp) return helpThePlayer();
    planningStage();
}

void outroGood() {
    auto panels = numberedPanels("outroGood", 10);
    // Goes in at place 5, after the fifth panel and before the sixth.
    panels.emplace(panels.begin() + 5, "outroGood-panel5B.jpg");
    slideShow(promptToTap(), {.panels = std::move(panels), .ambience = dusk, .next = purge});
}

} // namespace standto
