// A sheet's frames, and a sprite's place among them. For use within the platform layer.
#pragma once

#include <optional>

#include "platform/picture.h"
#include "platform/sprite.h"
#include "platform/ticks.h"

namespace standto {

struct Frame {
    Bounds inSheet;
    Vec2 trim; // where the stored pixels begin within the untrimmed frame
    Vec2 untrimmedSize;
};

struct SheetData {
    std::shared_ptr<Picture> picture;
    std::shared_ptr<const std::vector<Frame>> frames;
    std::vector<SequenceRecord> sequences; // at least one
};

// The frame is worked out from the clock when it is asked for, so sprites cost a step nothing.
class Animation {
public:
    explicit Animation(ImageSheet sheet) : sheet_(std::move(sheet)) {}

    void play(std::string_view name);
    void pause();

    Picture& picture() const { return *sheet_->picture; }
    const SequenceRecord& sequence() const { return sheet_->sequences[sequence_]; }
    const Frame& frame() const; // an empty one if the sheet lacks it

private:
    Ticks elapsed() const { return heldAt_.value_or(game_clock::time() - start_); }

    ImageSheet sheet_;
    std::size_t sequence_ = 0;
    Ticks start_{};
    std::optional<Ticks> heldAt_ = Ticks{};
};

} // namespace standto
