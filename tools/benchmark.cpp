// Measures the game against its targets for speed and memory, and fails if it misses one.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "benchmark_drawing.h"
#include "platform/inspect.h"
#include "platform/memory.h"
#include "prepared_saves.h"
#include "scratch_folder.h"
#include "scripted_player.h"
#include "state/game_state.h"

namespace standto {
namespace {

constexpr std::string_view firstScreenOption = "--first-screen";
constexpr double megabyte = 1 << 20;

bool metEveryTarget = true;

enum class Target { atLeast, atMost };

void report(const std::string& what, double figure, Target target, double limit, const char* unit) {
    const bool met = target == Target::atLeast ? figure >= limit : figure <= limit;
    metEveryTarget &= met;
    std::printf("%-44s %8.2f %-2s   %-8s %4g %-2s   %s\n", what.c_str(), figure, unit,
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

// One frame a second is drawn in full. The one before it is rehearsed, so that it finds the textures that it
// would in a game drawn throughout.
void measureFrames(const Scene& scene) {
    constexpr int stepsPerSample = 60;
    int steps = 0;
    int frames = 0;
    FrameCost total;
    stepThrough(scene, [&](Playtest& play) {
        if (++steps % stepsPerSample != 0) return play.wait(stepLength);
        rehearseFrame();
        play.wait(stepLength);
        const FrameCost cost = compareFrame();
        ++frames;
        total = {total.game + cost.game, total.bare + cost.bare, total.quads + cost.quads};
    });
    report(scene.name + std::string(", a frame against a bare SDL loop"), total.game / total.bare,
           Target::atMost, 1.25, "x");
    std::printf("    %d frames, of %d quads and %.2f ms against %.2f ms on average\n", frames,
                total.quads / frames, total.game.count() / frames, total.bare.count() / frames);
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
    const std::string command =
        "XDG_DATA_HOME='" + home.path().string() + "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
        std::filesystem::read_symlink("/proc/self/exe").string() + "' " + std::string(firstScreenOption);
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
    for (const Scene& scene : scenes) measureSteps(scene);
    for (const Scene& scene : scenes) measureFrames(scene);
    measureTextures();
    measureHeap();
    measureFirstScreen();
    return metEveryTarget ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
