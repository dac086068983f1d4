// Who senses whom.
#pragma once

#include "platform/sensor.h"
#include "state/words.h"

namespace standto {

inline ObjType objTypeOf(const Contact& contact) {
    return static_cast<ObjType>(contact.kind);
}

// A circle that moves with a figure.
void addRoundSensor(Object object, ObjType objType, int myNumber, double radius);

// A box of the object's own size, which figures walk into.
void addBoxSensor(Object object, ObjType objType, int myNumber);

// The rules care only for a contact's beginning.
void onContactBegan(Object object, std::function<void(const Contact&)> handler);

} // namespace standto
