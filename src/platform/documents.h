// The player's documents folder, and tables kept in it as JSON files. Names are plain file names.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace standto {

using Table = nlohmann::ordered_json;

namespace documents {

std::filesystem::path pathOf(std::string_view name);
bool exists(std::string_view name);

// These say whether they worked, and have reached the disk when they say so.
bool remove(std::string_view name); // a file that is not there is no error
bool rename(std::string_view from, std::string_view to);
[[nodiscard]] bool saveTable(std::string_view name, const Table& table); // whole or not at all
[[nodiscard]] bool saveText(std::string_view name, std::string_view text);

// Nothing for a file that is missing, malformed, huge or too deeply nested.
std::optional<Table> loadTable(std::string_view name);

// What saveTable writes, and what loadTable makes of a file that holds it. So a writer can learn
// whether its table would be read back before it replaces anything.
std::string textOf(const Table& table);
std::optional<Table> tableOf(std::string_view text);

} // namespace documents
} // namespace standto
