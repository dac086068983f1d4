// A window the size of the content area onto something larger, dragged by any touch that nobody handles.
#pragma once

#include "platform/clock.h"
#include "platform/display.h"

namespace standto {

class ScrollView {
public:
    ScrollView() = default;
    explicit ScrollView(Vec2 scrollableSize); // black behind its content, on top of the stage

    Object content() const { return content_; }

    // Where the content's top-left corner is on the screen: 0 or less on both axes.
    Vec2 contentPosition() const { return content_.position(); }

    // Replaces any glide or earlier scroll, and stops at the edges.
    void scrollTo(Vec2 contentPosition, Millis time) const;

private:
    Object content_;
};

} // namespace standto
