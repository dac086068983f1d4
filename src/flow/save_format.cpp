#include "flow/save_format.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "state/buildings.h"
#include "state/soldiers.h"
#include "state/walls.h"

namespace standto {
namespace {

struct Range {
    double low;
    double high;
};

// Far wider than play can reach, and narrow enough that no sum overflows.
constexpr Range anyAmount{-5e8, 5e8};
constexpr Range anyFigure{-1e6, 1e6};
constexpr Range anyPlace{-1e5, 1e5};
constexpr Range skill{1, maximumSkill};

// A key that may hold any number, which the game keeps to the nearest whole one. Every other
// number that the game keeps whole must be given whole.
struct Rounded : Range {};

constexpr Rounded anyMeasure{anyFigure};

// Each record's keys are listed once, for `Writer` and `Reader` both.

void fields(auto& key, SaveGameHeader& header) {
    key("level", header.level, Range{1, lastLevel});
    key("score", header.score, anyAmount);
    key("money", header.money, anyAmount);
    key("planningStageLoopTickCounter", header.planningStageLoopTickCounter, anyFigure);
    key("totalZombies", header.totalZombies, anyFigure);
    key("planningStageTutorialDone", header.planningStageTutorialDone);
    key("pauseTutorialDone", header.pauseTutorialDone);
    key("fatiguePotions", header.fatiguePotions, anyFigure);
    key("healthPotions", header.healthPotions, anyFigure);
    key("attackFromTop", header.attackFromTop);
    key("attackFromRight", header.attackFromRight);
    key("attackFromBottom", header.attackFromBottom);
    key("attackFromLeft", header.attackFromLeft);
    key("maximumSupplyOfAmmo", header.maximumSupplyOfAmmo, anyFigure);
}

void fields(auto& key, DebrisSaveRecord& debris) {
    key("x", debris.position.x, anyPlace);
    key("y", debris.position.y, anyPlace);
}

void fields(auto& key, GoalSaveRecord& goal) {
    key("x", goal.position.x, anyPlace);
    key("y", goal.position.y, anyPlace);
    key("health", goal.health, anyMeasure);
    key("isBeingWorkedOnBy", goal.isBeingWorkedOnBy, anyFigure);
}

void fields(auto& key, UnitSaveRecord& record) {
    UnitProfile& unit = record.profile;
    key.myNumber();
    key("xLoc", record.position.x, anyPlace);
    key("yLoc", record.position.y, anyPlace);
    key("firstName", unit.firstName);
    key("lastName", unit.lastName);
    key("age", unit.age);
    key("portrait", unit.portrait);
    key("levelStars", unit.levelStars, Range{0, maximumStars});
    key("experience", unit.experience, anyMeasure);
    key("fireLevel", unit.fireLevel, skill);
    key("meleeLevel", unit.meleeLevel, skill);
    key("healthLevel", unit.healthLevel, skill);
    key("fixLevel", unit.fixLevel, skill);
    key("class", unit.unitClass);
    key("health", unit.health, anyMeasure);
    key("fatigue", unit.fatigue, anyMeasure);
    key("ammoCount", unit.ammoCount, anyMeasure);
    key("isDead", unit.isDead);
    key("isResting", unit.isResting);
    key("facing", unit.facing);
    key("isSharpShooter", unit.isSharpShooter);
    key("isWorking", unit.isWorking);
    key("workingOnBarricadeID", unit.workingOnBarricadeID, anyFigure);
    key("workingOnObstacleID", unit.workingOnObstacleID, anyFigure);
    key("workingOnEnemyGoalID", unit.workingOnEnemyGoalID, anyFigure);
    key("isNappingInABed", unit.isNappingInABed);
}

void fields(auto& key, BarricadeSaveRecord& barricade) {
    key("xLoc", barricade.position.x, anyPlace);
    key("yLoc", barricade.position.y, anyPlace);
    key("health", barricade.health, anyMeasure);
    key("isDead", barricade.isDead);
    key.myNumber();
    key("level", barricade.level, Range{0, topBarricadeLevel});
    key("isBeingWorkedOnBy", barricade.isBeingWorkedOnBy, anyFigure);
    key("occupied", barricade.occupied);
}

void fields(auto& key, ObstacleSaveRecord& obstacle) {
    key("x", obstacle.position.x, anyPlace);
    key("y", obstacle.position.y, anyPlace);
    key("myScale", obstacle.myScale, Range{0.01, 100});
    key("mySprite", obstacle.mySprite);
    key("myIcon", obstacle.myIcon);
    key("level", obstacle.level, Range{1, 4});
    key("health", obstacle.health, anyMeasure);
    key("isDead", obstacle.isDead);
    key.myNumber();
}

template <class Word>
concept IsWord = std::is_enum_v<Word>;

struct Writer {
    int number;
    Table object = Table::object();

    void myNumber() { object["myNumber"] = number; }

    template <class Value>
    void operator()(const char* key, const Value& value) {
        if constexpr (IsWord<Value>) {
            object[key] = toWord(value);
        } else {
            object[key] = value;
        }
    }

    // Play can carry a number past what a save may hold (a purse topped up, a count run on), and the
    // save keeps the nearest that it may, so that it can still be read.
    template <class Number>
    void operator()(const char* key, Number value, Range range) {
        object[key] = static_cast<Number>(std::clamp<double>(value, range.low, range.high));
    }

    void operator()(const char* key, const std::optional<bool>& flag) {
        if (flag) object[key] = *flag;
    }
};

bool read(const Table& value, bool& flag) {
    if (value.is_boolean()) flag = value.get<bool>();
    return value.is_boolean();
}

bool read(const Table& value, std::string& words) {
    if (value.is_string()) words = value.get<std::string>();
    return value.is_string();
}

template <IsWord Word>
bool read(const Table& value, Word& word) {
    const auto known = value.is_string() ? fromWord<Word>(value.get<std::string>()) : std::nullopt;
    if (known) word = *known;
    return known.has_value();
}

std::optional<double> numberWithin(const Table& value, Range range) {
    if (!value.is_number()) return std::nullopt;
    const double exact = value.get<double>();
    if (!(range.low <= exact && exact <= range.high)) return std::nullopt;
    return exact;
}

template <class Number>
bool read(const Table& value, Number& number, Range range) {
    const auto exact = numberWithin(value, range);
    if (exact) number = static_cast<Number>(*exact);
    return exact && number == *exact;
}

// Halves go away from zero.
bool read(const Table& value, int& number, Rounded range) {
    const auto exact = numberWithin(value, range);
    if (exact) number = static_cast<int>(std::lround(*exact));
    return exact.has_value();
}

struct Reader {
    const Table& object;
    bool isSound = true;

    // The slot is what counts; the key only has to be a number.
    void myNumber() {
        int number = 0;
        (*this)("myNumber", number, anyAmount);
    }

    void operator()(const char* key, auto& value, auto... range) {
        isSound = isSound && object.contains(key) && read(object.at(key), value, range...);
    }

    void operator()(const char* key, std::optional<bool>& flag) {
        if (object.contains(key)) (*this)(key, flag.emplace());
    }
};

template <class Record>
Table encodeRecord(Record record, int number = 0) {
    Writer writer{number};
    fields(writer, record);
    return writer.object;
}

bool decodeRecord(const Table& table, auto& record) {
    Reader reader{table};
    fields(reader, record);
    return reader.isSound;
}

template <class Record>
Table encodeList(const SavedList<Record>& list) {
    Table array = Table::array();
    for (const auto& record : list) {
        array.push_back(record ? encodeRecord(*record, static_cast<int>(array.size()) + 1) : Table());
    }
    return array;
}

// A list may hold as many records as the rules let play make: no more soldiers than can be hired, no
// more buildings or obstacles than a level lays. Rubble and barricades have no such bound, so they may
// have far more than any campaign leaves. Beyond that a save was made by hand, and every sensor in a heap
// of thousands would be tested against every other.
constexpr int mostRubble = 1000;
constexpr int mostBarricades = 1000;

bool holdsNoMoreThan(const Table& array, int most) {
    return std::ranges::count_if(array, [](const Table& element) { return !element.is_null(); }) <= most;
}

template <class Record>
bool decodeList(const Table& array, SavedList<Record>& list, int most) {
    return array.is_array() && holdsNoMoreThan(array, most) &&
           std::ranges::all_of(array, [&](const Table& element) {
               auto& slot = list.emplace_back();
               return element.is_null() || decodeRecord(element, slot.emplace());
           });
}

Table encodeGrades(const Grades& grades) {
    Table array = Table::array();
    for (PerformanceGrade grade : grades) array.push_back(toWord(grade));
    return array;
}

bool decodeGrades(const Table& array, Grades& grades) {
    return array.is_array() &&
           std::ranges::all_of(array, [&](const Table& grade) { return read(grade, grades.emplace_back()); });
}

bool isAFarm(const SavedList<GoalSaveRecord>& goals) {
    return !goals.empty() && goals.front() && goals.size() <= buildingCount;
}

// The name is used as a file name, so it must be one of ours.
bool hasKnownFace(const std::optional<UnitSaveRecord>& unit) {
    return !unit || std::ranges::find(portraits, unit->profile.portrait) != portraits.end();
}

} // namespace

Table encode(SaveFile file, const SaveSet& set) {
    switch (file) {
        case SaveFile::debris: return encodeList(set.debris);
        case SaveFile::goals: return encodeList(set.goals);
        case SaveFile::grades: return encodeGrades(set.grades);
        case SaveFile::units: return encodeList(set.units);
        case SaveFile::barricades: return encodeList(set.barricades);
        case SaveFile::obstacles: return encodeList(set.obstacles);
        case SaveFile::header: break;
    }
    return encodeRecord(set.header);
}

bool decode(SaveFile file, const Table& table, SaveSet& set) {
    switch (file) {
        case SaveFile::debris: return decodeList(table, set.debris, mostRubble);
        case SaveFile::goals: return decodeList(table, set.goals, buildingCount) && isAFarm(set.goals);
        case SaveFile::grades: return decodeGrades(table, set.grades);
        case SaveFile::units:
            return decodeList(table, set.units, maximumUnits) && std::ranges::all_of(set.units, hasKnownFace);
        case SaveFile::barricades: return decodeList(table, set.barricades, mostBarricades);
        case SaveFile::obstacles: return decodeList(table, set.obstacles, startingObstacleCount);
        case SaveFile::header: break;
    }
    return decodeRecord(table, set.header);
}

} // namespace standto
