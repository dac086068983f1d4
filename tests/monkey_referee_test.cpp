#include "monkey_referee.h"

#include "battle/battle_test.h"
#include "state/zombies.h"

namespace standto {
namespace {

using testing::HasSubstr;
using testing::Optional;

class Refereeing : public BattleTest {
protected:
    // Looks as often as the monkey does, and gives the first complaint.
    std::optional<std::string> watch(Millis time) {
        constexpr Millis look = 250ms;
        try {
            for (; time > 0ms; time -= look) {
                play.wait(look);
                referee.afterWait(look);
            }
        } catch (const Foul& foul) {
            return foul.what();
        }
        return std::nullopt;
    }

    Referee referee;
};

TEST_F(Refereeing, AZombieThatStandsWithNothingToFightIsAFaultUnlessTheRulesLeaveItWaiting) {
    const Zombie& stopped = placeStanding({500, 500}, 1000);
    EXPECT_THAT(watch(7000ms), Optional(HasSubstr("a zombie stands with nothing to fight")));
    removeZombie(stopped.myNumber);

    // It fights one and kills another, and its meal is over before the tick lets it go without a walk.
    runTicks(1);
    placeUnarmed(openGround);
    placeSleeper(openGround);
    const Zombie& fed = placeZombie(openGround);
    runTicks(1);
    ASSERT_FALSE(fed.isHalted);
    ASSERT_EQ(fed.currentAction, Action::wait);
    EXPECT_EQ(watch(7000ms), std::nullopt);
    EXPECT_THAT(fed.position(), IsWithin(5, openGround));
}

} // namespace
} // namespace standto
