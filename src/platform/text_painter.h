// Draws texts at the resolution that they have on the screen. For use within the platform layer.
#pragma once

#include "platform/canvas.h"
#include "platform/text_block.h"

namespace standto {

// The transform takes the block's top-left corner as its origin.
void paintText(Canvas& canvas, const TextBlock& block, const Transform& transform, const Paint& paint);

} // namespace standto
