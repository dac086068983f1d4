// Image sheets, and the sprites that play named sequences of their frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"

namespace standto {

struct SequenceRecord {
    std::string name;
    int start = 1; // frames count from 1
    int count = 1;
    Millis time{};     // of one pass
    int loopCount = 0; // 0 repeats without end; otherwise the last frame holds
};

struct SheetData;
using ImageSheet = std::shared_ptr<const SheetData>;

// Reads "<name>.png" and its frame table "<name>.json". If either is bad the sheet's sprites draw nothing.
ImageSheet loadImageSheet(std::string_view name, std::vector<SequenceRecord> sequences);

// Starts still, on the first frame of the sheet's first sequence.
Object sprite(const ImageSheet& sheet, Vec2 at);

} // namespace standto
