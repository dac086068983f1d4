// The whole game in a scratch folder, with short cuts to the situations that tests start from.
#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "platform/inspect.h"
#include "playtest.h"
#include "scratch_folder.h"
#include "state/game_state.h"

namespace standto {

// Whether the sound has been started since sounds were last asked about.
bool heard(std::string_view file);

// These put things on the field directly, for nothing.
Unit& placeSoldier(Vec2 at);
Barricade& placeBarricade(Vec2 at, int health = 500, int level = 0);
Zombie& placeZombie(Vec2 at, ObjType kind = ObjType::normalZombie); // walking at the farmhouse

MATCHER_P2(IsWithin, reach, point, "") {
    return length(arg - point) <= reach;
}

inline auto IsAt(Vec2 point) {
    return IsWithin(0.01, point);
}

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(PlaySession session, std::ostream* out);

class GameTest : public testing::Test {
protected:
    void TearDown() override;

    // From the headphones notice to the start menu.
    void openMenu();

    // From the start menu through the intro, to the tutorial offer.
    void startNewGame();

    // From the headphones notice to a level's planning stage, with no squad and nothing open. The view has
    // settled on the farmhouse, the attack button answers, and the first planning tick is 1000 ms away.
    void planLevel(int level = 1);

    // Starts or resumes the attack by its button. `fightAlone` also keeps the wave away and unbeaten.
    void fight();
    void fightAlone();

    // Pauses the attack by its button, and waits until the HUD has settled and the attack can be resumed.
    void pause();

    // Taps the topmost picture of that name.
    void tapImage(std::string_view file);

    // Drops a tool of the HUD on a battlefield point.
    void dropTool(Vec2 toolSpot, Vec2 fieldPoint);

    ScratchFolder folder;
    Playtest play{folder.path()};
};

} // namespace standto
