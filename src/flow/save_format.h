// A save as JSON: what its files hold, and what makes one unusable.
#pragma once

#include <optional>
#include <vector>

#include "platform/documents.h"
#include "state/save_records.h"

namespace standto {

// Element k is the entity numbered k + 1, or nothing where the numbers have a gap.
template <class Record>
using SavedList = std::vector<std::optional<Record>>;

using Grades = std::vector<PerformanceGrade>;

struct SaveSet {
    SaveGameHeader header;
    SavedList<DebrisSaveRecord> debris;
    SavedList<GoalSaveRecord> goals;
    SavedList<UnitSaveRecord> units;
    SavedList<BarricadeSaveRecord> barricades;
    SavedList<ObstacleSaveRecord> obstacles;
    Grades grades; // the two saves share one file of these
};

// In the order in which they are written.
enum class SaveFile { debris, goals, grades, units, barricades, obstacles, header };

Table encode(SaveFile file, const SaveSet& set);

// False if anything is missing, of the wrong type, or a value that the game cannot use.
[[nodiscard]] bool decode(SaveFile file, const Table& table, SaveSet& set);

} // namespace standto
