/*
 * Turns the time since a sequence began into the frame to draw: play picks the sequence and starts
 * its time, pause holds that time still, and frame does the sum on request.
 */
#include "platform/animation.h"

#include <algorithm>

namespace standto {

void Animation::play(std::string_view name) {
    const std::vector<SequenceRecord>& sequences = sheet_->sequences;
    const auto found = std::ranges::find(sequences, name, &SequenceRecord::name);
    // An unknown name leaves the present sequence as it was.
    if (found == sequences.end()) return;
    sequence_ = static_cast<std::size_t>(found - sequences.begin());
    start_ = game_clock::time();
    heldAt_.reset();
}

void Animation::pause() {
    heldAt_ = elapsed();
}

const Frame& Animation::frame() const {
    const SequenceRecord& playing = sequence();
    const Ticks pass = std::max(toTicks(playing.time), Ticks(1));
    const bool over = playing.loopCount > 0 && elapsed() >= pass * playing.loopCount;
    // With 4 frames over 800 ticks, 500 ticks in gives 500 * 4 / 800 = 2, the third frame. A
    // sequence that is over stays on its last.
    const std::int64_t framesIn = over ? playing.count - 1 : elapsed() % pass * playing.count / pass;

    static constexpr Frame empty{};
    const auto index = static_cast<std::size_t>(playing.start - 1 + framesIn);
    return index < sheet_->frames->size() ? (*sheet_->frames)[index] : empty;
}

} // namespace standto
