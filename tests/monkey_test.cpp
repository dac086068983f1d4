#include "monkey.h"

#include <gmock/gmock.h>

#include "scratch_folder.h"

namespace standto {
namespace {

// A fault that it finds shows under the same seed in `monkey SEED 1`, which lists the events.
class MonkeyRound : public testing::TestWithParam<int> {};

TEST_P(MonkeyRound, BreaksNothingAndFindsItsWayBackToTheMenu) {
    const ScratchFolder folder;
    EXPECT_EQ(Monkey(folder.path(), GetParam()).run(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(FromEveryOpening, MonkeyRound, testing::Range(0, Monkey::openings));

} // namespace
} // namespace standto
