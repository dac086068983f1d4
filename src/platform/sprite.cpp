/*
 * Builds image sheets from a picture, a JSON frame table and a list of sequences, and makes
 * animated objects from them. Frame tables are cached by file name and shared between sheets,
 * while each load makes a new sheet around them.
 */
#include "platform/sprite.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/node.h"

namespace standto {
namespace {

using Frames = std::vector<Frame>;

Frame frameFrom(const nlohmann::json& entry) {
    const Vec2 corner{entry.at("x").get<double>(), entry.at("y").get<double>()};
    const Vec2 size{entry.at("width").get<double>(), entry.at("height").get<double>()};
    // An entry without source fields counts as untrimmed: one of 30 by 40 gets a trim of 0, 0 and
    // an untrimmed size of 30 by 40.
    return {.inSheet = boxAt(corner, size),
            .trim = {entry.value("sourceX", 0.0), entry.value("sourceY", 0.0)},
            .untrimmedSize = {entry.value("sourceWidth", size.x), entry.value("sourceHeight", size.y)}};
}

// None if the table is missing or malformed.
Frames readFrames(const std::string& file) {
    try {
        // A file that cannot be opened fails in the parser, and a missing key throws from at(), so
        // the one handler covers both.
        const auto table = nlohmann::json::parse(std::ifstream(assets::pathOf(file)));
        Frames frames;
        for (const nlohmann::json& entry : table.at("sheet").at("frames")) frames.push_back(frameFrom(entry));
        return frames;
    } catch (const std::exception&) {
        return {};
    }
}

// A good table is parsed once and kept for as long as the program runs.
std::shared_ptr<const Frames> frameTable(const std::string& file) {
    static std::map<std::string, std::shared_ptr<const Frames>> tables;
    std::shared_ptr<const Frames>& frames = tables[file];
    // An empty table is not taken as final: the next load of that name reads the file again, and
    // reports it again if it is still empty.
    if (!frames || frames->empty()) frames = std::make_shared<const Frames>(readFrames(file));
    if (frames->empty()) assets::reportMissing(file);
    return frames;
}

} // namespace

ImageSheet loadImageSheet(std::string_view name, std::vector<SequenceRecord> sequences) {
    // The default record covers frame 1 alone, so a sheet has at least one sequence to start on.
    if (sequences.empty()) sequences.emplace_back();
    return std::make_shared<const SheetData>(SheetData{Picture::sheetNamed(std::string(name) + ".png"),
                                                       frameTable(std::string(name) + ".json"),
                                                       std::move(sequences)});
}

Object sprite(const ImageSheet& sheet, Vec2 at) {
    return sheet ? tree::add(Animation(sheet), at) : Object();
}

} // namespace standto
