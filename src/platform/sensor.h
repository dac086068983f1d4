// Overlap sensing. A sensor follows its object's position, anchor and rotation within the object's own
// group, whatever that group's place, scale or alpha, and never pushes anything.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/display.h"

namespace standto {

struct SensorSetup {
    int kind = 0;                   // 0 to 15, the game's to give out
    int number = 0;                 // likewise
    std::uint16_t senses = 0;       // a bit for each kind; two sensors meet when either senses the other
    std::optional<double> radius{}; // a circle on the object's centre; without one, its scaled box
    bool fixed = false;             // two fixed sensors never meet; one still follows its object
};

struct Contact {
    enum class Phase { began, ended };

    Phase phase = Phase::began;
    int kind = 0; // of the other sensor
    int number = 0;
};

// A new sensor reports the overlaps that it is born into. It goes when its object goes.
void addSensor(Object object, const SensorSetup& setup);
void removeSensor(Object object);

// A sensor has one handler, which hears of the kinds that it senses, as long as both sensors exist.
// Without one it is still sensed by others.
void onContact(Object object, std::function<void(const Contact&)> handler);
void ignoreContacts(Object object);

// Whether two sensors overlap where their objects stand now, which the contacts tell only after the next
// step.
bool sensorsOverlap(Object a, Object b);

// Draws every sensor's outline over the picture, as though it lay in the given group.
void showSensorOutlines(Object space);
void hideSensorOutlines();

} // namespace standto
