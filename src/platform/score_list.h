// A named list of scores, best first, kept in the documents folder as "<name>.score".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standto {

struct ScoreEntry {
    std::string name;
    double value = 0;
    std::int64_t date = 0; // seconds since 1970
};

class ScoreList {
public:
    explicit ScoreList(std::string name) : name_(std::move(name)) {}

    bool hasFile() const;

    // A file that is missing or cannot be read leaves the list empty.
    void load();

    // Dated now. A name may stand any number of times.
    void add(std::string name, double value);

    // Whole or not at all. A file that could not be read is first moved aside, never overwritten.
    [[nodiscard]] bool save();

    const std::vector<ScoreEntry>& entries() const { return entries_; }

private:
    std::string fileName() const { return name_ + ".score"; }

    std::string name_;
    std::vector<ScoreEntry> entries_;
    bool loadFailed_ = false;
};

} // namespace standto
