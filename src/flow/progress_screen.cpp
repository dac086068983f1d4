/*
 * Grades the level just won and shows it on a road of all levels, then leads on to the next level.
 * The grade is stored before anything is drawn on the road, and a later step reads the stored list
 * back to write the grades over the markers. Pictures and timers hang on the screen object or on a
 * flag within it. `game.level` stays at the finished level until the player taps the exit, and the
 * delayed steps rely on that.
 */
#include "flow/progress_screen.h"

#include <algorithm>

#include "flow/hint_screen.h"
#include "platform/random.h"
#include "state/buildings.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/handlers.h"
#include "state/memory_report.h"
#include "state/screens.h"
#include "state/sounds.h"

namespace standto {
namespace {

using enum PerformanceGrade;

struct GradeBand {
    int intactTiles; // at least
    PerformanceGrade grade;
    std::array<const char*, 2> comments;
};

// Fills both places of the lowest band, so the random pick makes no difference there.
constexpr const char* lastWord = "With respect, sir, the hen would have done better.";

// Must run from the highest limit to the lowest, because the first band that fits is taken: 158
// intact tiles miss 160 and land on 155, `bPlus`. The final limit of 0 catches any count from 0
// up, so the search in `gradeTheDefence` has a result to dereference.
constexpr GradeBand gradeBands[] = {
    {165,
     aPlus,
     {"Not one boot in the yard, sir. Not one!", "They'll be teaching that at the academy, sir."}},
    {160, a, {"Barely a scuff on the place, sir.", "Very tidy, sir. I never even spilt my tea."}},
    {155, bPlus, {"A good day's work, sir, all told.", "One or two got close, sir. Only one or two."}},
    {145, b, {"We held, sir. I'd not call it comfortable.", "They've trampled the cabbages, sir."}},
    {130, cPlus, {"Bit close, sir. I could count their teeth.", "The lads are getting jumpy, sir."}},
    {120, c, {"We can't take many more like that, sir.", "They were at the windows, sir. The windows!"}},
    {100, d, {"Call that a defence? I call it an open day.", "Were we meant to let them all in, sir?"}},
    {0, e, {lastWord, lastWord}},
};

// From the centre of the screen.
constexpr Vec2 road[lastLevel] = {
    {-400, 254}, {-310, 258}, {-220, 262}, {-130, 264}, {-40, 260},  {50, 255},   {140, 249},  {230, 241},
    {320, 233},  {410, 215},  {465, 155},  {410, 100},  {320, 89},   {230, 87},   {140, 84},   {50, 80},
    {-40, 75},   {-130, 69},  {-220, 62},  {-310, 50},  {-380, 0},   {-310, -70}, {-220, -85}, {-130, -97},
    {-40, -107}, {50, -115},  {140, -118}, {230, -119}, {320, -120}, {410, -118},
};

struct StoryFlag {
    int level;
    // How long the flag takes to reach its place; differing times keep the flags from landing
    // together.
    Millis flight;
};

constexpr StoryFlag storyFlags[] = {{2, 1500ms},  {3, 1400ms},  {4, 2200ms},  {6, 1700ms},  {8, 1600ms},
                                    {13, 1900ms}, {14, 2500ms}, {19, 2900ms}, {20, 2500ms}, {30, 2500ms}};

constexpr Vec2 labelOffset{-10, 0};
constexpr Vec2 ringOffset{-12, 0};

struct Milestone {
    Object marker;
    Object number;
};

using Milestones = std::array<Milestone, lastLevel>;

Vec2 spotOf(int level) {
    // Levels count from 1 and the table from 0, so level 1 reads `road[0]` and stands 400 left of
    // the centre and 254 from it in y.
    return screenCentre + road[level - 1];
}

// After an older save has been loaded, the list may already hold a grade for this level.
void recordGrade(PerformanceGrade grade) {
    auto& grades = game.playerPerformanceData;
    // On level 5, a list of 7 has `grades[4]` replaced and keeps its later entries, while a list
    // of 4 grows to 5.
    if (std::ssize(grades) >= game.level) {
        grades[game.level - 1] = grade;
    } else {
        grades.push_back(grade);
    }
}

void gradeTheDefence(Object screen) {
    const int intact = intactDefenceTiles();
    const GradeBand& band = *std::ranges::find_if(
        gradeBands, [intact](const GradeBand& each) { return intact >= each.intactTiles; });
    // Stored now, so that `showGrades`, four seconds later, finds this level's grade in the list.
    recordGrade(band.grade);
    text('"' + std::string(pickOne(band.comments)) + '"', {64, 70}, 35)
        .bold()
        .anchor(leftMiddle)
        .tint(orange)
        .in(screen);
}

void plantStoryFlags(Object screen) {
    for (const StoryFlag& story : storyFlags) {
        // Starts 200 beyond the content's width, out of view until its flight begins.
        const Object flag = image("cutsceneMarker.png", {contentWidth + 200, 0}).scale(0.15).in(screen);
        after(100ms, [=] {
            tween(flag, story.flight, {.to = spotOf(story.level) + Vec2{-14, -70}, .ease = Ease::outElastic});
        }).ownedBy(flag);
    }
}

Milestones layRoad(Object screen) {
    constexpr Vec2 offScreen{-50, -50};
    Milestones milestones;
    for (int level = 1; level <= lastLevel; ++level) {
        milestones[level - 1] = {image("levelProgressMarker.png", offScreen).hide().in(screen),
                                 text(spacedNumber(level), offScreen, 30).tint(black).hide().in(screen)};
    }
    // Thirty markers at 80 ms apart, the last with 900 ms to fly, take about 3300 ms. That has to
    // stay below the 4000 ms after which `showGrades` dims markers and hides numbers, or the
    // tweens here would still be raising their alpha. The lambda keeps its own copy of the
    // milestones, because the local one is gone by the time it runs.
    repeat(lastLevel, 80ms, [milestones](int level) {
        playAudioFile("plinthWoosh.mp3");
        const auto& [marker, number] = milestones[level - 1];
        tween(marker, 900ms, {.to = spotOf(level), .alpha = 1, .ease = Ease::outElastic});
        tween(number, 900ms, {.to = spotOf(level) + labelOffset, .alpha = 1, .ease = Ease::outElastic});
    }).ownedBy(screen);
    return milestones;
}

void showGrades(const Milestones& milestones, Object screen) {
    const auto& grades = game.playerPerformanceData;
    for (int level = 1; level <= game.level; ++level) {
        milestones[level - 1].marker.alpha(0.5);
        milestones[level - 1].number.hide();
        // The list can be shorter than the levels played, as `readSave` returns empty grades when
        // their file is damaged. Such a level keeps its dimmed marker without a grade.
        if (level > std::ssize(grades)) continue;
        text(std::string(toWord(grades[level - 1])), spotOf(level) + labelOffset, 30)
            .bold()
            .tint(orange)
            .additive()
            .in(screen);
    }
}

void clearUpProgressScreen(Object screen, Vec2 tap) {
    buttonPressFX(tap);
    // Raised before `hintScreen` opens, so that it finds the new level, and only here, as the
    // road's delayed steps still need the old one.
    ++game.level;
    screen.remove();
    purge();
    hintScreen();
}

} // namespace

void progressScreen() {
    checkMemory();
    const Object screen = openPictureScreen("progressScreen-iphone.jpg");
    gradeTheDefence(screen);
    plantStoryFlags(screen);
    const Milestones milestones = layRoad(screen);
    const Object ring = image("progressMarker.png", spotOf(game.level) + ringOffset).additive().in(screen);

    // Owned by the screen, as the callback works on objects within it. The exit is offered only in
    // here, so the player cannot leave before the grades are shown.
    after(4000ms, [=] {
        showGrades(milestones, screen);
        tween(ring, 750ms, {.to = spotOf(game.level + 1) + ringOffset});
        fadeInExit(screen, 0.5).onTap([screen](Vec2 tap) { clearUpProgressScreen(screen, tap); });
    }).ownedBy(screen);
}

} // namespace standto
