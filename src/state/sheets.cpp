/*
 * Lists the named frame sequences of the image sheets and loads each sheet with its list. The
 * figures' lists come from layOut, which counts frames off in the order of the actions, and those
 * of obstacles and barricades from stills, one frame to a name. Names are built by sequenceName
 * both here and when an animation is picked, so the two sides agree.
 */
#include "state/sheets.h"

#include <cctype>

#include "state/game_state.h"

namespace standto {
namespace {

constexpr int framesPerSequence = 20;
constexpr int endless = 0;

using ByFacing = std::array<int, 8>;

constexpr ByFacing always(int value) {
    return {value, value, value, value, value, value, value, value};
}

// The two arrays hold one entry for each facing, in the order of Facing's values.
struct Motion {
    Action action;
    ByFacing milliseconds;
    ByFacing loopCount;
};

// Each action takes the next 160 frames: twenty for each facing in turn.
std::vector<SequenceRecord> layOut(std::initializer_list<Motion> motions) {
    std::vector<SequenceRecord> sequences;
    // Frames count from 1 and start runs on from one action to the next, so the motions must stand
    // in the order of the sheet. The action at index m and facing f begins at 1 + 160m + 20f: a
    // soldier's fire, at index 2, begins at 321, and its facing 3 at 381.
    int start = 1;
    for (const Motion& motion : motions) {
        for (std::size_t f = 0; f < motion.loopCount.size(); ++f, start += framesPerSequence) {
            sequences.push_back({sequenceName(static_cast<Facing>(f), motion.action), start,
                                 framesPerSequence, Millis(motion.milliseconds[f]), motion.loopCount[f]});
        }
    }
    return sequences;
}

std::vector<SequenceRecord> stills(std::initializer_list<const char*> names) {
    std::vector<SequenceRecord> sequences;
    // The place in the list is the frame number: obstacleGreyIcon, the fourth, is frame 4. A name
    // put in the middle shifts all those after it.
    int frame = 1;
    for (const char* name : names) sequences.push_back({name, frame++, 1, 1000ms, 1});
    return sequences;
}

} // namespace

std::vector<SequenceRecord> obstacleSequenceData() {
    return stills({"obstacle1", "obstacle2", "obstacle3", "obstacleGreyIcon"});
}

std::vector<SequenceRecord> barricadeSequenceData() {
    return stills({"level0-icon", "level0", "level1-icon", "level1", "level2-icon", "level2", "level3-icon",
                   "level3", "level4-icon", "level4"});
}

std::vector<SequenceRecord> britSequenceData() {
    // Uneven, so that a row of men does not move as one.
    constexpr ByFacing ragged{1150, 950, 1000, 1050, 900, 850, 1200, 1100};
    // wait2 plays two or three times and ends, while wait goes on endlessly.
    return layOut({
        {Action::wait, always(1500), always(endless)},
        {Action::wait2, always(1000), {3, 2, 3, 3, 2, 2, 3, 2}},
        {Action::fire, ragged, always(endless)},
        {Action::fix, ragged, always(endless)},
        {Action::hop, always(1000), always(1)},
        {Action::melee, always(1000), always(endless)},
        {Action::run, always(1000), always(endless)},
        {Action::rest, always(1000), always(endless)},
    });
}

std::vector<SequenceRecord> britDieSequenceData() {
    return layOut({{Action::die, always(1000), always(1)}});
}

std::vector<SequenceRecord> normalZombieSequenceData() {
    return layOut({
        {Action::melee, always(1000), always(1)},
        {Action::run, always(1000), always(endless)},
        {Action::hit, always(1000), always(1)},
        {Action::wait, always(1000), always(endless)},
    });
}

std::vector<SequenceRecord> fatZombieSequenceData() {
    return layOut({
        {Action::burst, always(600), always(1)},
        {Action::melee, always(1400), always(endless)},
        {Action::run, always(1000), always(endless)},
    });
}

std::vector<SequenceRecord> leaperZombieSequenceData() {
    return layOut({
        {Action::jump, always(1500), always(1)},
        {Action::melee, always(1000), always(endless)},
        {Action::prepareJump, always(2500), always(1)},
        {Action::run, always(1000), always(endless)},
    });
}

// Must run before makeUnit, which builds its sprite from game.britSheet.
void loadImageSheets() {
    game.obstacleSheet = loadImageSheet("obstacleFrames", obstacleSequenceData());
    game.barricadeSheet = loadImageSheet("barricadeFrames", barricadeSequenceData());
    game.britSheet = loadImageSheet("britFrames", britSequenceData());
    game.britDieSheet = loadImageSheet("britDieFrames", britDieSequenceData());
    game.normalZombieSheet = loadImageSheet("normalZombieFrames", normalZombieSequenceData());
    game.fatZombieSheet = loadImageSheet("fatZombieFrames", fatZombieSequenceData());
    game.leaperZombieSheet = loadImageSheet("leaperZombieFrames", leaperZombieSequenceData());
}

std::string sequenceName(Facing facing, Action action) {
    std::string direction(toWord(facing));
    direction[0] = static_cast<char>(std::toupper(direction[0]));
    return std::string(toWord(action)) + direction;
}

std::string pickAnimation(Facing facing, Action action) {
    // Bursting has its sequences on the fat zombie's sheet and dying on britDieSheet, so their
    // names come from sequenceName directly.
    return action == Action::die || action == Action::burst ? "nothingSet" : sequenceName(facing, action);
}

} // namespace standto
