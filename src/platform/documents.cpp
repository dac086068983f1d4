#include "platform/documents.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/documents_folder.h"

namespace standto::documents {
namespace {

// Far beyond anything that the game writes. Copying a table recurses, and finding a key is a linear search.
constexpr std::uintmax_t mostBytes = 4 << 20;
constexpr std::size_t mostDepth = 16;
constexpr int mostKeys = 1000;

std::filesystem::path currentFolder;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

// A new, moved or deleted name survives a power cut only once its folder has been flushed.
bool flushFolder() {
    const int folder = ::open(currentFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool flushed = ::fsync(folder) == 0 || errno == EINVAL; // some file systems have no such thing
    ::close(folder);
    return flushed;
}

std::optional<std::string> readText(const std::filesystem::path& path) {
    std::error_code notAPlainFile;
    const std::uintmax_t size = std::filesystem::file_size(path, notAPlainFile);
    if (notAPlainFile || size > mostBytes) return std::nullopt;

    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}

// Looks only at the shape, before anything is built. Whether it is JSON at all is for the parser to say.
bool isModest(std::string_view json) {
    std::vector<int> keysByDepth{0};
    bool quoted = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '{' || c == '[') keysByDepth.push_back(0);
        if (c == '}' || c == ']') keysByDepth.pop_back();
        if (keysByDepth.empty() || keysByDepth.size() > mostDepth) return false;
        if (c == ':' && ++keysByDepth.back() > mostKeys) return false;
    }
    return true;
}

} // namespace

void open(const std::filesystem::path& folder) {
    currentFolder = folder;
    std::error_code ignored; // the game can be played without one; every save will say that it failed
    std::filesystem::create_directories(folder, ignored);
}

std::filesystem::path playersFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "stand-to"), SDL_free);
    return folder ? folder.get() : "/dev/null"; // with no home, saves fail rather than land just anywhere
}

std::filesystem::path pathOf(std::string_view name) {
    return currentFolder / name;
}

bool exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::exists(pathOf(name), ignored);
}

bool remove(std::string_view name) {
    if (::unlink(pathOf(name).c_str()) != 0) return errno == ENOENT;
    return flushFolder();
}

bool rename(std::string_view from, std::string_view to) {
    return ::rename(pathOf(from).c_str(), pathOf(to).c_str()) == 0 && flushFolder();
}

bool saveTable(std::string_view name, const Table& table) {
    return saveText(name, textOf(table));
}

bool saveText(std::string_view name, std::string_view text) {
    const std::string draft = std::string(name) + ".partial";
    if (writeToDisk(pathOf(draft), text) && rename(draft, name)) return true;
    remove(draft);
    return false;
}

std::optional<Table> loadTable(std::string_view name) {
    const std::optional<std::string> json = readText(pathOf(name));
    return json ? tableOf(*json) : std::nullopt;
}

std::string textOf(const Table& table) {
    return table.dump(-1, ' ', false, Table::error_handler_t::replace) + '\n';
}

std::optional<Table> tableOf(std::string_view text) {
    if (text.size() > mostBytes || !isModest(text)) return std::nullopt;

    Table table = Table::parse(text, nullptr, /*allow_exceptions=*/false);
    if (table.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(table));
}

} // namespace standto::documents
