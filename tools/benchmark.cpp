// Measures the game against its targets for speed and memory, and fails if it misses one.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "benchmark_drawing.h"
#include "platform/inspect.h"
#include "platform/memory.h"
#include "prepared_saves.h"
#include "scratch_folder.h"
#include "screen_tour.h"
#include "scripted_player.h"
#include "state/game_state.h"

namespace standto {
namespace {

constexpr std::string_view firstScreenOption = "--first-screen";
constexpr std::string_view timesOfDayOption = "--times-of-day";
constexpr double megabyte = 1 << 20;

bool metEveryTarget = true;

// A command that runs this program again, with the option.
std::string thisProgramWith(std::string_view option) {
    return "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + std::string(option);
}

enum class Target { atLeast, atMost };

void report(const std::string& what, double figure, Target target, double limit, const char* unit) {
    const bool met = target == Target::atLeast ? figure >= limit : figure <= limit;
    metEveryTarget &= met;
    std::printf("%-54s %8.2f %-2s   %-8s %4g %-2s   %s\n", what.c_str(), figure, unit,
                target == Target::atLeast ? "at least" : "at most", limit, unit, met ? "met" : "MISSED");
}

// Unlike the time of day, it stands still while other programs have the processor.
Millis threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

struct Scene {
    const char* name;
    double speedTarget; // times real time
    void (*play)(ScriptedPlayer& player, const SaveSet& lastLevelSave);
    bool (*isOn)();
};

constexpr Scene scenes[] = {
    {"Level 30", 100,
     [](ScriptedPlayer& player, const SaveSet& save) {
         player.load(save);
         player.fight();
     },
     [] { return inSession(PlaySession::gameInProgress); }},
    {"Demo", 50,
     [](ScriptedPlayer& player, const SaveSet&) {
         player.startDemo();
         player.goToMenu();
     },
     [] { return game.zombie.highest() >= 3 * maximumZombiesAlive; }},
};

// Plays the scene, and leaves each step of it proper to `takeStep`.
void stepThrough(const Scene& scene, const std::function<void(Playtest&)>& takeStep) {
    const ScratchFolder folder;
    const SaveSet save = preparedSave(lastLevel, folder.path());
    Playtest play(folder.path());
    ScriptedPlayer player(play, [&](Millis time) {
        for (long steps = std::lround(time / stepLength); steps > 0; --steps) {
            scene.isOn() ? takeStep(play) : play.wait(stepLength);
        }
    });
    scene.play(player, save);
}

void measureSteps(const Scene& scene) {
    int steps = 0;
    Millis total{};
    Millis longest{};
    stepThrough(scene, [&](Playtest& play) {
        const Millis start = threadTime();
        play.wait(stepLength);
        const Millis cost = threadTime() - start;
        ++steps;
        total += cost;
        longest = std::max(longest, cost);
    });
    const std::string name = scene.name;
    report(name + ", undrawn, against real time", steps * stepLength / total, Target::atLeast,
           scene.speedTarget, "x");
    report(name + ", longest step", longest.count(), Target::atMost, 4, "ms");
    std::printf("    %d steps, of %.3f ms on average\n", steps, total.count() / steps);
}

constexpr int framesPerStretch = 120; // two seconds of game time
constexpr Vec2 largeWindow{1920, 1080};

std::string sizeName(Vec2 size) {
    return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
}

struct Stretch {
    int frames = 0;
    double windowAreas = 0;
    double mostWindowAreas = 0;
    Millis processor{};
    Millis wall{};
    Millis slowest{};

    void add(const FrameCost& cost) {
        ++frames;
        windowAreas += cost.windowAreas;
        mostWindowAreas = std::max(mostWindowAreas, cost.windowAreas);
        processor += cost.processor;
        wall += cost.wall;
        slowest = std::max(slowest, cost.wall);
    }

    double meanWindowAreas() const { return windowAreas / frames; }
    double meanProcessor() const { return processor.count() / frames; }
};

// Frames one after another, as a player sees them. The first makes the textures, and is not counted.
void drawFrames(Vec2 size, const std::function<FrameCost(const DrawingTarget&)>& drawOne, Stretch& stretch) {
    const DrawingTarget target(size);
    drawOne(target);
    for (int frame = 0; frame < framesPerStretch; ++frame) stretch.add(drawOne(target));
}

// From a fresh start each time, so that every stretch of a sight draws the same frames.
Stretch drawSight(const Sight& sight, Vec2 size) {
    const ScratchFolder folder;
    const std::unique_ptr<Playtest> play = visit(sight, folder.path());
    Stretch stretch;
    const auto drawOne = [&](const DrawingTarget& target) {
        const auto start = std::chrono::steady_clock::now();
        play->wait(stepLength);
        const Millis step = std::chrono::steady_clock::now() - start;
        FrameCost cost = target.drawStage();
        cost.wall += step;
        return cost;
    };
    drawFrames(size, drawOne, stretch);
    return stretch;
}

struct DrawnScene {
    std::string_view sight;
    const char* name;
    double mostWindowAreas;
    // A frame's processor time against the bare loop's, at 1136 by 640 and at 1920 by 1080: what it came to
    // once the renderer left out hidden pieces and kept the still ground as one picture, and 15% more. That
    // is above the spread between runs, a tenth, and below what one more window-area of drawing adds, such as
    // the field drawn twice, which came to three quarters of the bare frame or more, opaque or blended.
    double mostAgainstBare;
    double mostAgainstBareLarge;
    bool hasShortcuts; // to weigh against drawing every piece
};

constexpr DrawnScene drawnScenes[] = {
    {"startMenu", "Start menu", 1.3, 1.35, 1.35, false},
    {"storyPanel", "A story panel", 1.3, 1.15, 1.15, false},
    {"planning", "Planning", 3, 2.25, 2.55, false},
    {"attackByDay", "Attack by day", 3.5, 2.05, 2.4, true},
    {"attackByNight", "Attack by night", 4.5, 2.8, 3.35, false},
    {"demo", "Demo", 4.5, 4.5, 4.75, true},
};

struct AgainstBare {
    Stretch drawn;
    Stretch bare;
};

// The bare loop is drawn on either side of the game, so that whatever else the machine is doing weighs on
// both alike.
AgainstBare drawAgainstBare(const Sight& sight, Vec2 size) {
    AgainstBare stretches;
    drawFrames(size, &DrawingTarget::drawBare, stretches.bare);
    stretches.drawn = drawSight(sight, size);
    drawFrames(size, &DrawingTarget::drawBare, stretches.bare);
    return stretches;
}

void reportAgainstBare(const DrawnScene& scene, Vec2 size, const AgainstBare& stretches) {
    const auto& [drawn, bare] = stretches;
    report(std::string(scene.name) + ", CPU against bare, " + sizeName(size),
           drawn.meanProcessor() / bare.meanProcessor(), Target::atMost,
           size == contentSize ? scene.mostAgainstBare : scene.mostAgainstBareLarge, "x");
    std::printf("    %.2f ms against %.2f ms a frame\n", drawn.meanProcessor(), bare.meanProcessor());
}

void measureDrawing(const DrawnScene& scene) {
    const Sight& sight = sightNamed(scene.sight);
    const std::string name = scene.name;
    const AgainstBare small = drawAgainstBare(sight, contentSize);
    report(name + ", window-areas a frame", small.drawn.meanWindowAreas(), Target::atMost,
           scene.mostWindowAreas, "");
    std::printf("    %d frames at %s, the most %.2f\n", small.drawn.frames, sizeName(contentSize).c_str(),
                small.drawn.mostWindowAreas);
    reportAgainstBare(scene, contentSize, small);

    const AgainstBare large = drawAgainstBare(sight, largeWindow);
    reportAgainstBare(scene, largeWindow, large);
    if (scene.sight == "demo") {
        report(name + ", frames a second at " + sizeName(largeWindow),
               large.drawn.frames / (large.drawn.wall / 1s), Target::atLeast, 60, "/s");
        std::printf("    the slowest %.2f ms\n", large.drawn.slowest.count());
    }

    if (!scene.hasShortcuts) return;
    const Stretch plain = [&] {
        const EveryPieceDrawn inFull;
        return drawSight(sight, contentSize);
    }();
    const Stretch& shortcuts = small.drawn;
    report(name + ", window-areas against every piece", shortcuts.windowAreas / plain.windowAreas,
           Target::atMost, 1, "x");
    report(name + ", CPU against every piece", shortcuts.processor / plain.processor, Target::atMost, 1, "x");
    std::printf("    %.2f against %.2f window-areas, %.2f ms against %.2f ms a frame\n",
                shortcuts.meanWindowAreas(), plain.meanWindowAreas(), shortcuts.meanProcessor(),
                plain.meanProcessor());
}

struct Light {
    std::string_view sight;
    const char* name;
};

constexpr Light darkerLights[] = {
    {"attackAtDusk", "Attack at dusk"},
    {"attackByNight", "Attack by night"},
    {"attackAtDawn", "Attack at dawn"},
};

// The wash and the lamp of the darker lights cost an attack at most as much again as it costs by day, on the
// renderer that draws. The day is drawn on either side of them, so that whatever else the machine is doing
// weighs on both alike.
void measureTimesOfDay() {
    const std::string renderer = rendererName();
    const Sight& day = sightNamed("attackByDay");
    for (const Vec2 size : {contentSize, largeWindow}) {
        const double dayBefore = drawSight(day, size).meanProcessor();
        std::vector<Stretch> lit;
        for (const Light& light : darkerLights) lit.push_back(drawSight(sightNamed(light.sight), size));
        const double byDay = (dayBefore + drawSight(day, size).meanProcessor()) / 2;
        for (std::size_t i = 0; i < lit.size(); ++i) {
            report(std::string(darkerLights[i].name) + " against by day, " + renderer + ", " + sizeName(size),
                   lit[i].meanProcessor() / byDay, Target::atMost, 2, "x");
            std::printf("    %.2f ms against %.2f ms a frame\n", lit[i].meanProcessor(), byDay);
        }
    }
}

// The renderer that SDL chooses where there is no graphics driver, in a process of its own, since a process
// has one.
void measureTimesOfDayInSoftware() {
    const std::string command = "SDL_RENDER_DRIVER=software " + thisProgramWith(timesOfDayOption);
    std::fflush(stdout);
    metEveryTarget &= std::system(command.c_str()) == 0;
}

// Plays every level in one run, and returns to the menu after each.
void playEveryLevel(const std::function<void()>& onTheWay, const std::function<void(int level)>& atMenu) {
    const ScratchFolder folder;
    std::vector<SaveSet> saves;
    for (int level = 1; level <= lastLevel; ++level) saves.push_back(preparedSave(level, folder.path()));

    Playtest play(folder.path());
    ScriptedPlayer player(play, [&](Millis time) {
        play.wait(time);
        onTheWay();
    });
    for (const SaveSet& save : saves) {
        player.load(save);
        player.fight();
        if (inSession(PlaySession::won)) player.goToPlanning();
        player.goToMenu();
        atMenu(save.header.level);
    }
}

// Undrawn, since a driver with no graphics card keeps its textures on the heap. Most of what is there is
// still the driver's, so the growth is given in bytes too.
void measureHeap() {
    double afterOne = 0;
    double afterAll = 0;
    const auto dropSoundLog = [] { inspect::takeSoundsStarted(); }; // only tools keep one
    playEveryLevel(dropSoundLog,
                   [&](int level) { (level == 1 ? afterOne : afterAll) = heapInUse() / megabyte; });
    report("Heap at the menu, 30 levels against one", 100 * (afterAll / afterOne - 1), Target::atMost, 10,
           "%");
    std::printf("    %.2f MB against %.2f MB, or %.0f KB more\n", afterAll, afterOne,
                1024 * (afterAll - afterOne));
}

void measureTextures() {
    std::size_t most = 0;
    const auto note = [&] {
        rehearseFrame();
        most = std::max(most, textureMemoryInUse());
    };
    playEveryLevel(note, [](int) {});
    report("Textures at their most, in all 30 levels", most / megabyte, Target::atMost, 128, "MB");
}

// In a new process, so that loading the libraries and the graphics driver counts.
void measureFirstScreen() {
    const ScratchFolder home;
    const std::string command = "XDG_DATA_HOME='" + home.path().string() +
                                "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                thisProgramWith(firstScreenOption);
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) throw std::runtime_error("The game did not start");
    report("The first screen", Millis(std::chrono::steady_clock::now() - start).count(), Target::atMost, 1000,
           "ms");
}

} // namespace
} // namespace standto

int main(int argc, char** argv) try {
    using namespace standto;
    if (argc > 1 && argv[1] == firstScreenOption) showFirstScreen();
    std::clog.rdbuf(nullptr); // the game reports its memory on every tick
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1 && argv[1] == timesOfDayOption) {
        measureTimesOfDay();
        return metEveryTarget ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    for (const Scene& scene : scenes) measureSteps(scene);
    checkAreaCount();
    for (const DrawnScene& scene : drawnScenes) measureDrawing(scene);
    measureTimesOfDay();
    measureTimesOfDayInSoftware();
    measureTextures();
    measureHeap();
    measureFirstScreen();
    return metEveryTarget ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
