/*
 * Places numbered sensors, advances the platform and compares the contacts that their handlers
 * log. A contact is told to a sensor only if its `senses` mask has the bit of the other's kind, so
 * one overlap may give two entries, one or none. Most tests move or remove objects and then take a
 * step, since contacts are reported while the platform advances. The last test asks about overlaps
 * directly and compares the answer with the next step.
 */
#include "platform/sensor.h"

#include <gmock/gmock.h>

#include "platform/inspect.h"
#include "platform/platform.h"
#include "platform/sensor_world.h"
#include "scratch_folder.h"

namespace standto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The kinds are bit numbers: a `senses` mask is made by shifting 1 by them.
enum Kind { walker, wall, flower };
constexpr std::uint16_t walkers = 1 << walker;
constexpr std::uint16_t walls = 1 << wall;

class Sensors : public testing::Test {
protected:
    // The log reads "1 meets 2" and "1 leaves 2", the listener's number first.
    Object sensing(Object object, const SensorSetup& setup) {
        addSensor(object, setup);
        onContact(object, [this, number = setup.number](const Contact& contact) {
            const char* verb = contact.phase == Contact::Phase::began ? " meets " : " leaves ";
            log.push_back(std::to_string(number) + verb + std::to_string(contact.number));
        });
        return object;
    }

    // The drawn circle has a radius of 1, but the sensor uses the 10 given in its setup.
    Object addWalker(int number, Vec2 at, std::uint16_t senses = walls) {
        return sensing(circle(at, 1), {.kind = walker, .number = number, .senses = senses, .radius = 10});
    }

    Object addWall(int number, Vec2 at, std::uint16_t senses = 0) {
        return sensing(rectangle(at, {40, 40}),
                       {.kind = wall, .number = number, .senses = senses, .fixed = true});
    }

    std::vector<std::string> step() {
        platform.advance(stepLength);
        return std::exchange(log, {});
    }

    ScratchFolder folder;
    Platform platform{folder.path(), 1};
    std::vector<std::string> log;
};

TEST_F(Sensors, ReportTheOverlapsTheyAreBornIntoOnceAndOnlyOfKindsTheySense) {
    addWall(1, {0, 0}, walls);
    addWall(2, {5, 0}, walkers);
    sensing(circle({0, 0}, 10), {.kind = flower, .number = 3});
    // Wall 1 senses walls and overlaps wall 2, yet two fixed sensors report nothing. Nobody senses
    // the flower.
    EXPECT_THAT(step(), IsEmpty());

    addWalker(4, {0, 0});
    EXPECT_THAT(step(), ElementsAre("2 meets 4", "4 meets 1", "4 meets 2"));
    platform.advance(5s);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Sensors, FollowTheirObjectsToTheUnitWhateverTheGroupDoes) {
    const Object zoomed = group().at({700, -300}).scale(0.2).hide();
    const Object barricade = addWall(1, {1500, 1500});
    // The wall's edge is at 1520 and the walker's radius is 10, so they touch at 1530. The group's
    // offset, scale and hiding must not count.
    const Object zombie = addWalker(2, {1530.2, 1500}).in(zoomed);
    EXPECT_THAT(step(), IsEmpty());
    zombie.atX(1529.8);
    EXPECT_THAT(step(), ElementsAre("2 meets 1"));

    barricade.at({1e300, 0});
    EXPECT_THAT(step(), ElementsAre("2 leaves 1"));
    barricade.at({1530, 1500});
    EXPECT_THAT(step(), ElementsAre("2 meets 1"));
}

TEST_F(Sensors, SwingAboutTheirAnchors) {
    addWall(1, {190, 0});
    addWall(2, {0, 190});
    addWall(3, {-190, 0});
    addWall(4, {0, -100});

    // Twice as long by its scale, the beam reaches from 0 to 200 once anchored at its end and
    // meets the wall that starts at 170. Centred, it would end at 100 and meet none.
    const Object beam = sensing(rectangle({0, 0}, {100, 10}).scale(2, 1), {.number = 5, .senses = walls});
    beam.anchor(leftMiddle);
    EXPECT_THAT(step(), ElementsAre("5 meets 1"));
    beam.rotation(90);
    EXPECT_THAT(step(), ElementsAre("5 leaves 1", "5 meets 2"));
    beam.remove();

    // The turn carries the disc's centre about its anchor, to {-50, 0} and then to {0, -50}, where
    // it reaches the wall that ends at y -80.
    const Object disc = circle({0, 0}, 50).anchor(leftMiddle).rotation(180);
    sensing(disc, {.number = 6, .senses = walls, .radius = 50});
    EXPECT_THAT(step(), IsEmpty());
    disc.rotation(270);
    EXPECT_THAT(step(), ElementsAre("6 meets 4"));
}

TEST_F(Sensors, AHandlerMayRemoveOrReplaceAnySensorAndTheGoneAreNotHeardOf) {
    const Object first = addWalker(1, {0, 0});
    const Object removed = addWall(2, {0, 0}, walkers);
    const Object replaced = addWall(3, {0, 0}, walkers);
    addWalker(4, {0, 0});
    // `farewell` belongs to the handler and is read after the handler's own sensor is removed, so
    // the captures must live until the call returns.
    onContact(first, [&, farewell = std::string("1 clears up everything around it")](const Contact&) {
        removeSensor(first);
        removed.remove();
        sensing(replaced, {.kind = wall, .number = 5, .fixed = true});
        log.push_back(farewell);
    });
    EXPECT_THAT(step(), ElementsAre("1 clears up everything around it"));
    EXPECT_EQ(inspect::live().bodies, 2);
    EXPECT_THAT(step(), ElementsAre("4 meets 5"));
}

TEST_F(Sensors, OneWithoutAHandlerIsStillSensedAndAStaleHandleTouchesNoSuccessor) {
    const Object gone = addWalker(1, {0, 0});
    gone.remove();
    addWall(2, {0, 0}, walkers);
    // Three calls through the handle of a removed object must neither affect wall 2 nor add a
    // sensor.
    removeSensor(gone);
    ignoreContacts(gone);
    addSensor(gone, {});

    ignoreContacts(addWalker(3, {0, 0}));
    EXPECT_THAT(step(), ElementsAre("2 meets 3"));
    EXPECT_EQ(sensor_world::outlines().size(), 2u);
}

TEST_F(Sensors, TellAnOverlapAtOnceAsTheNextStepWill) {
    const Object wall = addWall(1, {0, 0});
    const Object walker = addWalker(2, {100, 0});
    // The wall ends at 20, so at its side they part at 30. By the corner {27, 27} is 7 away on
    // both axes, about 9.9 and within the radius; {28, 28} is about 11.3 away.
    const struct {
        Vec2 at;
        bool overlaps;
    } places[] = {
        {{29.9, 0}, true}, {{30.1, 0}, false}, {{27, 27}, true}, {{28, 28}, false}}; // by the corner
    for (const auto& [at, overlaps] : places) {
        // Parting them first, in a step whose log is dropped, makes each overlap a new one that
        // logs a single entry.
        walker.at({100, 0});
        step();
        walker.at(at);
        EXPECT_EQ(sensorsOverlap(walker, wall), overlaps) << at.x;
        EXPECT_EQ(sensorsOverlap(wall, walker), overlaps) << at.x;
        EXPECT_EQ(step().size(), overlaps ? 1u : 0u) << at.x;
    }
    walker.remove();
    EXPECT_FALSE(sensorsOverlap(walker, wall));
}

} // namespace
} // namespace standto
