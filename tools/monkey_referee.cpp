/*
 * Holds the game to its rules after each event and throws a Foul at the first one broken. Both
 * afterTouch() and afterWait() end in look(), a touch with no time elapsed, a wait with its slice.
 * That carries the clocks forward, checks focus, controls, saves and panels, and, while a level is
 * under way, the walls, soldiers and zombies. What takes time to show, such as a stalled walk, is
 * found by comparing with the last look, so the looks have to follow the game without gaps.
 * atMenu() stands apart and compares counts of live things between visits.
 */
#include "monkey_referee.h"

#include <algorithm>
#include <utility>

#include "flow/save_files.h"
#include "platform/hit_test.h"
#include "platform/inspect.h"
#include "platform/sensor.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/panels.h"
#include "state/structures.h"

namespace standto {
namespace {

constexpr double armsLength = 100;
constexpr double iconSway = 40; // icons bob and are jolted

bool isPlanning() {
    return inSession(PlaySession::planning);
}

bool isPaused() {
    return inSession(PlaySession::gamePaused);
}

// Not once the watchdog has stopped it.
bool isFighting() {
    return inSession(PlaySession::gameInProgress) && game.failSafeTimer.exists();
}

bool isLevelUnderWay() {
    return isPlanning() || inSession(PlaySession::planningStageTutorial) || isFighting() || isPaused();
}

bool isInLesson() {
    return inspect::focus().size() == contentSize;
}

bool isWithin(double distance, Object part, const Figure& figure) {
    return getDistance(part.position(), figure.position()) <= distance;
}

// One whose well has fallen walks on to the farmhouse, whatever it is fighting.
bool isTurnedAway(const Zombie& zombie) {
    return !game.enemyGoal.find(zombie.goalChoice);
}

void checkSoldier(const Unit& unit) {
    for (Object part : {unit.info, unit.meleeRange, unit.debug}) {
        require(isWithin(1, part, unit), "a soldier is parted from his sensors");
    }
    require(isWithin(1, unit.attackArea, unit), "a soldier is parted from his circle");
    require(isWithin(iconSway, unit.icon, unit), "a soldier is parted from his icon");
    // The cursor may be apart from him while he walks or while it holds the focus; otherwise it
    // has to be back within 5.
    require(unit.isMoving || unit.selectedUnit.hasFocus() || isWithin(5, unit.selectedUnit, unit),
            "a soldier is parted from his cursor");

    const bool runs = unit.currentAction == Action::run;
    // Running and moving go together both ways, but a hop is also allowed to a soldier who stands
    // still.
    require(!unit.isMoving || runs || unit.currentAction == Action::hop, "a soldier glides along");
    require(unit.isMoving || !runs, "a soldier runs on the spot");
    require(!unit.isMoving || !unit.isResting, "a soldier walks in his sleep");
    require(unit.isMoving || !unit.isHeadingForANap, "a soldier is on his way to bed for good");
    const bool hasJob = unit.workingOnBarricadeID || unit.workingOnObstacleID || unit.workingOnEnemyGoalID;
    require(hasJob || !unit.isWorking, "a soldier works on nothing");

    if (!unit.isInMelee) return;
    const Zombie* foe = find(unit.isInMeleeWith);
    require(foe && !unit.isMoving, "a soldier is locked in melee with nobody");
    // The distance does not count once the zombie's goal has fallen, since it then walks off with
    // the melee still on record.
    require(isTurnedAway(*foe) || isWithin(armsLength, foe->sprite, unit), "a soldier is locked from afar");
}

void checkZombie(const Zombie& zombie) {
    require(isWithin(1, zombie.sharpShooterDetector, zombie), "a zombie is parted from its detector");
    require(isWithin(iconSway, zombie.icon, zombie), "a zombie is parted from its icon");
    const Unit* foe = find(zombie.isInMeleeWith);
    if (!foe || isTurnedAway(zombie)) return;
    require(isWithin(armsLength, foe->sprite, zombie), "a zombie bites from afar");
}

// While a barricade is dragged its body goes with the handle, and what it holds is settled at the drop.
bool breaksFromAfar(const Zombie& zombie) {
    const Barricade* barricade = find(zombie.myBarricadeTarget);
    return barricade && !isTurnedAway(zombie) && !sensorsOverlap(zombie.sprite, barricade->handle());
}

bool hasSomethingToFight(const Zombie& zombie) {
    return zombie.isHalted &&
           (find(zombie.isInMeleeWith) || find(zombie.myBarricadeTarget) || find(zombie.myObstacleTarget));
}

// One that killed a sleeper while it fought, and had finished its meal before the tick let go of it, is left
// standing by rule until something sets it off again. Nothing else makes a zombie wait.
bool waitsToBeSetOff(const Zombie& zombie) {
    return !zombie.isHalted && zombie.currentAction == Action::wait;
}

void checkWall(const Wall& wall) {
    for (Object picture : {wall.sprite, wall.icon}) {
        require(getDistance(picture.position(), wall.position()) < iconSway, "a wall's picture strays");
    }
    // The tie has to hold from both ends: a wall that names a worker needs one who exists and who
    // works on that wall. Zero means nobody.
    if (wall.isBeingWorkedOnBy == 0) return;
    const Unit* worker = game.unit.find(wall.isBeingWorkedOnBy);
    require(worker && worksOn(*worker, wall), "a wall is kept for a worker who is not there");
}

// The text must be the bare digits: 1500 has to read 1500, with no separator or padding.
bool reads(Object counter, int figure) {
    return isTouchable(counter) && counter.words() == std::to_string(figure);
}

void checkControlsAnswer() {
    require(answers(isFighting() ? game.pauseButton : game.startAttackButton), "the battle button is dead");
    for (Object button : {game.musterButton, game.statsDisplayButton, game.zoomHotSpot}) {
        require(answers(button), "a side button is dead");
    }
    require(answers(game.healthPotionIcon) != isFighting(), "the HUD is wrongly shown or hidden");
    require(answers(game.emergencyRepairButton) == isPaused(),
            "the emergency tool is wrongly shown or hidden");
    require(answers(game.planningToolGroup.children().front()) == isPlanning(),
            "the planning tools are wrongly shown or hidden");
    require(isFighting() || reads(game.moneyText, game.money), "the money counter is hidden or wrong");
    require(isFighting() || reads(game.scoreText, game.score), "the score counter is hidden or wrong");
    require(game.spriteGroup.scale() == Vec2{1, 1}, "the view is left zoomed out");

    for (const Unit& unit : game.unit) {
        require(isTouchable(unit.selectedUnit), "a soldier cannot be dragged");
        require(isTouchable(unit.info), "a soldier cannot be tapped");
    }
    if (isPaused()) return; // closing a potion panel frees the barricades
    for (const Barricade& barricade : game.barricade) {
        // Here the session is planning or fighting, as a pause has returned above, so the handles
        // must be touchable in planning and not in battle.
        require(isTouchable(barricade.handle()) == isPlanning(), "a barricade is wrongly fixed or movable");
    }
}

// The Load button stirs only when there is a save.
std::string censusAtMenu() {
    inspect::Live live = inspect::live();
    // The flag counts as one: 7 tweens with a save and 6 without both give 6.
    live.tweens -= saveExists(SaveSlot::playerSave);
    return std::to_string(live.objects) + " objects, " + std::to_string(live.tweens) + " tweens, " +
           std::to_string(live.timers) + " timers and " + std::to_string(live.bodies) + " bodies";
}

} // namespace

bool answersAt(Object object, Vec2 at) {
    const auto hears = [&](Gesture gesture) {
        return std::ranges::count(listenersAt(at, gesture), object) > 0;
    };
    return at.x < contentWidth &&
           (hears(Gesture::tap) || hears(Gesture::touch)); // the HUD parks to the right
}

bool answers(Object object) {
    return answersAt(object, object.contentBounds().centre());
}

void Referee::afterTouch(Phase phase) {
    // Set before the look, because the focus and barricade checks excuse what a finger is holding.
    // If a release is lost, this stays true until a later release or cancel.
    isFingerDown_ = phase == Phase::began || phase == Phase::moved;
    look(0ms);
}

void Referee::afterWait(Millis time) {
    look(time);
}

void Referee::atMenu() {
    const std::string census = censusAtMenu();
    // Empty stands for no visit yet; a census has words in it and so cannot be empty.
    if (firstCensus_.empty()) firstCensus_ = census;
    require(census == firstCensus_, "the menu had " + firstCensus_ + ", and now has " + census);
    require(inspect::missingAssets().empty(), "an asset is missing");
}

void Referee::look(Millis elapsed) {
    timeInSession_ += elapsed;
    // A new session starts its clocks at zero, and the slice in which it changed is dropped as
    // well, since nothing tells how much of it belonged to which.
    if (std::exchange(session_, game.playSession) != game.playSession) {
        timeInSession_ = timeWithControlsDue_ = elapsed = 0ms;
    }
    inspect::takeSoundsStarted();

    checkFocus();
    checkControls(elapsed);
    checkSaves();
    require(game.openPanels.empty() || (isLevelUnderWay() && !isFighting()), "a panel is open out of turn");
    if (!isLevelUnderWay()) return;

    require(game.stillLivingUnits == game.unit.count(), "the squad is miscounted");
    require(game.money >= 0 && game.score >= 0, "the player is in debt");
    std::ranges::for_each(game.barricade, checkWall);
    std::ranges::for_each(game.obstacle, checkWall);

    const auto followEach = [&](const auto& figures) {
        for (const auto& figure : figures) {
            try {
                follow(figure, elapsed);
            } catch (const Foul& foul) {
                throw Foul(foul.what() + (" (number " + std::to_string(figure.myNumber) + ')'));
            }
        }
    };
    followEach(game.unit);
    followEach(game.zombie);
}

void Referee::follow(const Unit& unit, Millis elapsed) {
    checkSoldier(unit);
    // A soldier seen for the first time is entered at his present place and as walking, so that
    // his first look finds no movement to object to. For a known one these values are ignored.
    Track& track = soldiers_.try_emplace(unit.serial, unit.position(), true).first->second;
    const bool hasMoved = std::exchange(track.position, unit.position()) != unit.position();
    const bool wasMoving = std::exchange(track.wasMoving, unit.isMoving);
    // Idle slices add up: with slices of 250 ms the ninth gives 2250 and passes, the tenth gives
    // 2500 and is a foul.
    track.stalled = hasMoved || !unit.isMoving || isPaused() ? 0ms : track.stalled + elapsed;

    require(track.stalled < 2500ms, "a soldier's walk gets him nowhere");
    // Movement found after a touch or a change of session is not judged, as no time has been
    // counted for it.
    if (!hasMoved || elapsed == 0ms) return;
    require(wasMoving || unit.isMoving, "a soldier moves with no walk");
    require(!isPaused(), "a soldier moves in a pause");
}

void Referee::follow(const Zombie& zombie, Millis elapsed) {
    checkZombie(zombie);
    require(isFingerDown_ || !breaksFromAfar(zombie), "a zombie breaks a barricade from afar");
    Track& track = zombies_[zombie.serial];
    const bool hasMoved = std::exchange(track.position, zombie.position()) != zombie.position();
    const bool mayStand = hasSomethingToFight(zombie) || waitsToBeSetOff(zombie) || isPaused();
    // Anything that lets it stand sets the clock back to zero, so the 6000 ms have to be unbroken.
    track.stalled = hasMoved || mayStand ? 0ms : track.stalled + elapsed;

    require(track.stalled < 6000ms, "a zombie stands with nothing to fight");
    // What the last tick set going has the first second of a pause to finish in.
    require(!hasMoved || !isPaused() || timeInSession_ < 1500ms, "a zombie moves in a pause");
}

void Referee::checkFocus() const {
    // A drag in progress may hold the focus and part a handle from its barricade; with the finger
    // up neither is excused.
    if (isFingerDown_) return;
    require(!inspect::focus().exists() || isInLesson(), "the focus is stuck");
    for (const Barricade& barricade : game.barricade) {
        require(barricade.handle().position() == barricade.position(),
                "a barricade is parted from its handle");
    }
}

void Referee::checkControls(Millis elapsed) {
    const bool areDue = (isPlanning() || isFighting() || isPaused()) && game.openPanels.empty() &&
                        !game.isZoomedOut && !inspect::focus().exists();
    timeWithControlsDue_ = areDue ? timeWithControlsDue_ + elapsed : 0ms;
    // Closing a panel restarts the first wait but not the session's, so both are needed: more than
    // 1100 ms undisturbed, and more than 2100 ms since the session began.
    const bool haveSettled = timeWithControlsDue_ > 1100ms && timeInSession_ > 2100ms;
    if (haveSettled) checkControlsAnswer();

    const int tick = game.planningStageLoopTickCounter;
    const bool isHeld = !isPlanning() || isOpen(Panel::settings) || isOpen(Panel::help);
    const bool hasTicked = std::exchange(planningTick_, tick) != tick;
    // The clock is held at zero while the planning stage may rightly stand still: in other
    // sessions and behind the settings or help panel.
    timeSincePlanningTick_ = isHeld || hasTicked ? 0ms : timeSincePlanningTick_ + elapsed;
    require(timeSincePlanningTick_ < 3500ms, "the planning stage has stopped");
}

void Referee::checkSaves() {
    // The saves are read again only when the folder's write time has changed since the last look.
    // An absent save is no fault; one that exists has to load.
    const auto lastChange = std::filesystem::last_write_time(documents::pathOf(""));
    if (std::exchange(savesChecked_, lastChange) == lastChange) return;
    for (SaveSlot slot : {SaveSlot::playerSave, SaveSlot::autoSave}) {
        require(!saveExists(slot) || readSave(slot), "a save does not load");
    }
}

} // namespace standto
