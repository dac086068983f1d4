/*
 * Keeps a list of scores, best first, and stores it as a JSON document. load() takes the file
 * whole or starts with an empty list, and add() changes only the list in memory until save()
 * writes it out. A file that could not be read is renamed before a new one takes its place, so the
 * scores in it are not overwritten.
 */
#include "platform/score_list.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/documents.h"

namespace standto {
namespace {

std::optional<ScoreEntry> readEntry(const Table& record) {
    const auto name = record.find("name");
    const auto value = record.find("value");
    const auto date = record.find("date");
    // A record that is not an object ends up here too, as find() then gives end().
    if (name == record.end() || value == record.end() || date == record.end()) return std::nullopt;
    if (!name->is_string() || !value->is_number() || !date->is_number()) return std::nullopt;
    // Keeps the conversion to a 64-bit integer within range, which ends near 9.2e18.
    if (std::abs(date->get<double>()) > 1e18) return std::nullopt;
    return ScoreEntry{name->get<std::string>(), value->get<double>(), date->get<std::int64_t>()};
}

// All of them or none: a list read in part would be written back with the rest lost.
std::optional<std::vector<ScoreEntry>> readEntries(const std::string& file) {
    const std::optional<Table> document = documents::loadTable(file);
    if (!document || !document->contains("scores") || !document->at("scores").is_array()) return std::nullopt;

    std::vector<ScoreEntry> entries;
    for (const Table& record : document->at("scores")) {
        const std::optional<ScoreEntry> entry = readEntry(record);
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
    }
    return entries;
}

// A whole score is written as 500, not as 500.0.
Table plainNumber(double value) {
    // The size is tested first, so that the cast below stays in range; infinity fails that test
    // and is passed on as a double.
    const bool whole = std::abs(value) < 1e18 && value == std::trunc(value);
    return whole ? Table(static_cast<std::int64_t>(value)) : Table(value);
}

void sortBestFirst(std::vector<ScoreEntry>& entries) {
    // Stable, so equal scores keep their order, and a new one, added at the end, goes below those
    // it ties with.
    std::ranges::stable_sort(entries, std::greater{}, &ScoreEntry::value);
}

bool moveAside(const std::string& file) {
    for (int number = 1;; ++number) {
        const std::string aside = file + ".unreadable" + std::to_string(number);
        // Takes the first free number, so an earlier file set aside is kept: if 1 exists, this one
        // becomes 2.
        if (!documents::exists(aside)) return documents::rename(file, aside);
    }
}

} // namespace

bool ScoreList::hasFile() const {
    return documents::exists(fileName());
}

void ScoreList::load() {
    auto read = readEntries(fileName());
    // A missing file counts as failed as well, but save() then finds no file to move aside.
    loadFailed_ = !read;
    entries_ = std::move(read).value_or(std::vector<ScoreEntry>{});
    sortBestFirst(entries_);
}

void ScoreList::add(std::string name, double value) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    entries_.push_back({std::move(name), value, sinceEpoch / std::chrono::seconds(1)});
    sortBestFirst(entries_);
}

bool ScoreList::save() {
    // The file is read again even after a good load, since it may have changed on disk in the
    // meantime.
    const bool holdsUnreadScores = hasFile() && (loadFailed_ || !readEntries(fileName()));
    // If the file cannot be moved, nothing is written, and `loadFailed_` stays as it was for the
    // next attempt.
    if (holdsUnreadScores && !moveAside(fileName())) return false;
    // From here on the file is this list's own, and the next save may write over it.
    loadFailed_ = false;

    Table scores = Table::array();
    for (const auto& [name, value, date] : entries_) {
        scores.push_back({{"name", name}, {"value", plainNumber(value)}, {"date", date}});
    }
    return documents::saveTable(fileName(), {{"name", name_}, {"scores", scores}});
}

} // namespace standto
