// A player who may look at the game's state to decide what to do, but does it only with his finger.
#pragma once

#include <functional>
#include <string_view>

#include "flow/save_format.h"
#include "playtest.h"

namespace standto {

// He throws std::runtime_error when the game does not let him do what he came for.
class ScriptedPlayer {
public:
    // Whoever wants to time or draw the game as it is played passes the time for him.
    explicit ScriptedPlayer(Playtest& play, std::function<void(Millis)> passTime = {});

    // From the start-up screens, any end screen or a planning stage.
    void goToMenu();

    // Each goes by way of the menu. The first two end in a planning stage.
    void startNewGameWithTutorial();
    void load(const SaveSet& save);
    void startDemo();

    // Spends his score and money, rests the squad and posts it toward the coming wave.
    void plan();

    // Starts the attack and sees it to its end, pausing for potions, ammunition and repairs.
    void fight();

    // From a won attack through the end screens and the story to the next planning stage.
    void goToPlanning();

    void waitUntil(const char* what, const std::function<bool()>& isDone);

    // Taps on through whatever screens come, as a player keen to get on would, until it is there.
    void pressOnUntil(const char* what, const std::function<bool()>& isThere);

private:
    void wait(Millis time);
    void tapImage(std::string_view file);
    void dropTool(Vec2 toolSpot, Vec2 fieldPoint);

    void pressOn();
    void signName();
    void takeTutorial();

    void cashInScore();
    void hire();
    void restTheTired();
    void takeUpPosts();
    void sendWhoeverIsAt(Vec2 from, Vec2 to);
    void resupply();
    bool openCardOf(const Unit& unit);

    void tendTheDefence();
    void drink(Object potionIcon);

    Playtest& play_;
    std::function<void(Millis)> passTime_;
};

} // namespace standto
