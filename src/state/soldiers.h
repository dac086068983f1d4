// Making and removing soldiers, and the parts that each one carries about.
#pragma once

#include <array>

#include "state/save_records.h"

namespace standto {

inline constexpr std::array portraits{"informationPanelPortraits1.png", "informationPanelPortraits2.png",
                                      "informationPanelPortraits3.png", "informationPanelPortraits4.png"};

inline constexpr Vec2 shadowOffset{20, 15};
inline constexpr Vec2 sharpShooterIconOffset{0, 55};

// A raw recruit with a name, an age and a face, looking away from the farmhouse.
UnitSaveRecord newRecruit(Vec2 at);

Unit& makeUnit(int number, const UnitSaveRecord& record);
void removeUnit(int number);

// Replaces his attack circle with the one that his fire level and his role call for, and forgets his targets.
void makeAttackArea(Unit& unit);

// Lets his attack circle report the zombies that enter it.
void watchForTargets(Unit& unit);

// It lies under its figure however the layer is sorted.
Object makeShadow(Vec2 at);

// Puts his icon, shadow and sprite on top of their own layers.
void bringToFront(const Unit& unit);

// Puts his move cursor and his tap square back on him, unseen.
void recallCursor(const Unit& unit);

void gainExperience(Unit& unit, int points);

} // namespace standto
