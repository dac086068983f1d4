/*
 * Checks that a seed repeats its 200 rolls, that another seed gives different ones, and that the
 * rolls take every value from -2 to 2, both ends included.
 */
#include "platform/random.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/seed.h"

namespace standto {
namespace {

std::vector<int> rolls(std::uint64_t seed) {
    seedRandom(seed);
    std::vector<int> drawn(200);
    for (int& draw : drawn) draw = roll(-2, 2);
    return drawn;
}

TEST(Random, ASeedFixesTheRollsAndTheyReachBothEnds) {
    const std::vector<int> drawn = rolls(1);
    EXPECT_EQ(drawn, rolls(1));
    EXPECT_NE(drawn, rolls(2));
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), testing::ElementsAre(-2, -1, 0, 1, 2));
}

} // namespace
} // namespace standto
