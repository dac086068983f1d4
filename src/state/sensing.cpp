/*
 * Sensors are described to the platform here by kind, by number and, for round ones, by a mask of
 * the kinds they sense. The contact handlers hung on them hear only of beginnings.
 */
#include "state/sensing.h"

namespace standto {
namespace {

// Each kind sets the bit of its index, so indices 1 and 3 give 2 + 8 = 10. Sixteen bits hold
// indices 0 to 15 only.
constexpr std::uint16_t anyOf(auto... kinds) {
    return static_cast<std::uint16_t>(((1u << indexOf(kinds)) | ...));
}

constexpr std::uint16_t sensedBy(ObjType objType) {
    using enum ObjType;
    switch (objType) {
        case normalZombie:
        case fatZombie:
        case leaperZombie:
            return anyOf(enemyGoal, defenceTile, obstacle, barricade, unitAttackArea, unitMelee);
        case unitAttackArea: return anyOf(normalZombie, fatZombie, leaperZombie);
        case unitForwardSensor: return anyOf(barricade, obstacle, pickUp);
        // A unitMelee circle gets 0 and senses nothing itself; the zombies' masks name it instead.
        default: return 0;
    }
}

} // namespace

void addRoundSensor(Object object, ObjType objType, int myNumber, double radius) {
    addSensor(object, {.kind = static_cast<int>(objType),
                       .number = myNumber,
                       .senses = sensedBy(objType),
                       .radius = radius});
}

void addBoxSensor(Object object, ObjType objType, int myNumber) {
    addSensor(object, {.kind = static_cast<int>(objType), .number = myNumber, .fixed = true});
}

void onContactBegan(Object object, std::function<void(const Contact&)> handler) {
    onContact(object, [handler = std::move(handler)](const Contact& contact) {
        if (contact.phase == Contact::Phase::began) handler(contact);
    });
}

} // namespace standto
