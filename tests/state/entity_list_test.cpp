/*
 * Checks how a list of numbered entities gives out numbers, and that it bears changes while a loop
 * runs over it.
 */
#include "state/entity_list.h"

#include <gmock/gmock.h>

namespace standto {
namespace {

TEST(EntityLists, NumbersComeFreeOnlyFromTheTopAndAReferenceIsNotFooledByReuse) {
    EntityList<Numbered> list;
    list.add();
    list.add();
    const Ref<Numbered> third = list.add();

    list.erase(1);
    // The gap at 1 is not filled: 3 is still the highest number, so 4 comes next.
    EXPECT_EQ(list.nextNumber(), 4);
    EXPECT_EQ(list.count(), 2);

    list.erase(3);
    EXPECT_EQ(list.add().myNumber, 3);
    // A new entity now bears the number 3, yet the old reference must not find it.
    EXPECT_EQ(list.find(third), nullptr);
}

TEST(EntityLists, ALoopMayRemoveAndAddAsItGoes) {
    EntityList<Numbered> list;
    for (int number : {1, 2, 4}) list.add(number);

    std::vector<int> visited;
    for (const Numbered& entity : list) {
        const int number = visited.emplace_back(entity.myNumber);
        if (number == 1) list.erase(2);
        // At 4 the new entity gets number 5 and is still visited, while 2 was erased before its
        // turn.
        if (number == 4) list.add();
        list.erase(number);
    }
    EXPECT_THAT(visited, testing::ElementsAre(1, 4, 5));
    EXPECT_EQ(list.highest(), 0);
}

} // namespace
} // namespace standto
