#include "flow/save_files.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>

namespace standto {
namespace {

using enum SaveFile;

constexpr std::array bothSlots{SaveSlot::playerSave, SaveSlot::autoSave};
constexpr std::array writingOrder{debris, goals, grades, units, barricades, obstacles, header};
constexpr std::array deletingOrder{debris, goals, header, units, barricades, obstacles};

constexpr const char* fileNames[][2] = {
    {"debrisSaveData.json", "debrisAutoSaveData.json"},
    {"goalSaveData.json", "goalAutoSaveData.json"},
    {"playerPerformanceData.json", "playerPerformanceData.json"},
    {"unitSaveData.json", "unitAutoSaveData.json"},
    {"barricadeSaveData.json", "barricadeAutoSaveData.json"},
    {"obstacleSaveData.json", "obstacleAutoSaveData.json"},
    {"saveGameData.json", "autoSaveGameData.json"},
};

std::string nameOf(SaveSlot slot, SaveFile file) {
    return fileNames[indexOf(file)][indexOf(slot)];
}

std::string stagedNameOf(SaveSlot slot, SaveFile file) {
    return nameOf(slot, file) + (slot == SaveSlot::playerSave ? ".saving" : ".autosaving");
}

bool isStaged(SaveSlot slot, SaveFile file) {
    return documents::exists(stagedNameOf(slot, file));
}

// Play stages a header last, and only whole, so one that does not read was damaged where it lay, and
// the save that it would stand for is not to be trusted.
bool stagedHeaderReads(SaveSlot slot) {
    const auto table = documents::loadTable(stagedNameOf(slot, header));
    SaveSet unused;
    return table && decode(header, *table, unused);
}

bool hasStagedSave(SaveSlot slot) {
    return isStaged(slot, header) && stagedHeaderReads(slot);
}

// The header first, so that what is left, if this stops half way, no longer counts.
bool dropStaged(SaveSlot slot) {
    return std::ranges::all_of(writingOrder | std::views::reverse,
                               [slot](SaveFile file) { return documents::remove(stagedNameOf(slot, file)); });
}

// Can be run again after stopping anywhere: a file that is no longer staged has been moved already.
bool finishMove(SaveSlot slot) {
    if (!isStaged(slot, header)) return true;
    if (!stagedHeaderReads(slot)) return dropStaged(slot);
    const auto clearWay = [slot](SaveFile file) {
        return !isStaged(slot, file) || documents::remove(nameOf(slot, file));
    };
    const auto moveIn = [slot](SaveFile file) {
        return !isStaged(slot, file) || documents::rename(stagedNameOf(slot, file), nameOf(slot, file));
    };
    return std::ranges::all_of(deletingOrder, clearWay) && std::ranges::all_of(writingOrder, moveIn);
}

// Where the newest whole save has this file, even if its move could not be finished.
std::string currentNameOf(SaveSlot slot, SaveFile file) {
    return isStaged(slot, file) && hasStagedSave(slot) ? stagedNameOf(slot, file) : nameOf(slot, file);
}

using SaveTexts = std::array<std::string, writingOrder.size()>;

// What each file would hold, as long as this game would read every one of them back.
std::optional<SaveTexts> textsThatReadBack(const SaveSet& set) {
    SaveTexts texts;
    SaveSet readBack;
    for (SaveFile file : writingOrder) {
        std::string& text = texts[indexOf(file)] = documents::textOf(encode(file, set));
        const auto table = documents::tableOf(text);
        if (!table || !decode(file, *table, readBack)) return std::nullopt;
    }
    return texts;
}

} // namespace

bool saveExists(SaveSlot slot) {
    finishMove(slot);
    return documents::exists(currentNameOf(slot, header));
}

// A save that would be refused on loading is not written at all, so it replaces nothing.
bool writeSave(SaveSlot slot, const SaveSet& set) {
    const auto texts = textsThatReadBack(set);
    if (!texts) return false;
    const auto stageFile = [&](SaveFile file) {
        return documents::saveText(stagedNameOf(slot, file), (*texts)[indexOf(file)]);
    };
    for (SaveSlot either : bothSlots) finishMove(either); // or its older grades could be moved in after ours
    return !isStaged(slot, header) && std::ranges::all_of(writingOrder, stageFile) && finishMove(slot);
}

std::optional<SaveSet> readSave(SaveSlot slot) {
    for (SaveSlot either : bothSlots) finishMove(either);
    SaveSet set;
    for (SaveFile file : writingOrder) {
        const auto table = documents::loadTable(currentNameOf(slot, file));
        if (table && decode(file, *table, set)) continue;
        if (file != grades) return std::nullopt;
        set.grades.clear();
    }
    return set;
}

// The rubble files stay; without a header they are never read.
void deleteSaves() {
    for (SaveSlot slot : bothSlots) {
        documents::remove(stagedNameOf(slot, header));
        for (SaveFile file : {grades, goals, header, units, barricades, obstacles}) {
            documents::remove(nameOf(slot, file));
        }
    }
}

} // namespace standto
