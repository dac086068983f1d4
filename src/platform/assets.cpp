/*
 * Finds asset files from the executable's place and keeps a list, without repeats, of those
 * reported as unusable. The data folder is settled by the first call of pathOf and kept for the
 * run, while the list lasts until forgetMissing empties it.
 */
#include "platform/assets.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace standto::assets {
namespace {

std::vector<std::string> missingFiles;

std::filesystem::path executableFolder() {
    // SDL hands over ownership of this string, hence SDL_free. It may be null, and the path is
    // then empty, so the search is relative to the working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "";
}

// The folder that holds "assets" and "fonts".
std::filesystem::path findDataFolder() {
    const std::filesystem::path beside = executableFolder();
    std::error_code ignored;
    return std::filesystem::is_directory(beside / "assets", ignored) ? beside : beside / INSTALLED_DATA;
}

} // namespace

std::filesystem::path pathOf(std::string_view file) {
    static const std::filesystem::path dataFolder = findDataFolder();
    return dataFolder / (file.ends_with(".ttf") ? "fonts" : "assets") / file;
}

void reportMissing(std::string_view file) {
    if (std::ranges::find(missingFiles, file) != missingFiles.end()) return;
    missingFiles.emplace_back(file);
    std::clog << "Missing or unreadable asset: " << file << '\n';
}

const std::vector<std::string>& missing() {
    return missingFiles;
}

void forgetMissing() {
    missingFiles.clear();
}

} // namespace standto::assets
