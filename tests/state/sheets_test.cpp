/*
 * Checks single records from the sprite sheets against the frame numbers, lengths and loop counts
 * they must have, and the names that pickAnimation() builds for them. On the sheets of soldiers
 * and zombies a sequence has 20 frames, and the eight facings of one action lie together, so each
 * action fills a block of 160 frames.
 */
#include "state/sheets.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace standto {
namespace {

TEST(Sheets, SequencesAreLaidOutByActionAndThenByFacing) {
    const struct {
        std::vector<SequenceRecord> (*sheet)();
        SequenceRecord expected;
    } cases[] = {
        {britSequenceData, {"waitRight", 1, 20, 1500ms, 0}},
        {britSequenceData, {"wait2Right", 161, 20, 1000ms, 3}},
        {britSequenceData, {"wait2Left", 241, 20, 1000ms, 2}},
        {britSequenceData, {"fireUp", 441, 20, 1200ms, 0}},
        {britSequenceData, {"hopDown", 681, 20, 1000ms, 1}},
        {britSequenceData, {"restUpRight", 1261, 20, 1000ms, 0}},
        {britDieSequenceData, {"dieUpRight", 141, 20, 1000ms, 1}},
        {normalZombieSequenceData, {"waitRight", 481, 20, 1000ms, 0}},
        {fatZombieSequenceData, {"runRight", 321, 20, 1000ms, 0}},
        {leaperZombieSequenceData, {"prepareJumpDownLeft", 381, 20, 2500ms, 1}},
        {barricadeSequenceData, {"level3-icon", 7, 1, 1000ms, 1}},
        {obstacleSequenceData, {"obstacleGreyIcon", 4, 1, 1000ms, 1}},
    };
    for (const auto& [sheet, expected] : cases) {
        SCOPED_TRACE(expected.name);
        // The records are kept in a local because the iterator found below points into them.
        const auto sequences = sheet();
        const auto found = std::ranges::find(sequences, expected.name, &SequenceRecord::name);
        // A missing name would leave the end iterator, which must not be read, so the test stops
        // here.
        ASSERT_NE(found, sequences.end());
        EXPECT_THAT(*found, testing::FieldsAre(expected.name, expected.start, expected.count, expected.time,
                                               expected.loopCount));
    }
}

TEST(Sheets, TheLivingHaveNoSequenceForDyingOrBursting) {
    EXPECT_EQ(pickAnimation(Facing::upRight, Action::prepareJump), "prepareJumpUpRight");
    // Dying and bursting give this fixed name whatever the facing, rather than one put together
    // from action and facing.
    EXPECT_EQ(pickAnimation(Facing::left, Action::die), "nothingSet");
    EXPECT_EQ(pickAnimation(Facing::up, Action::burst), "nothingSet");
}

} // namespace
} // namespace standto
