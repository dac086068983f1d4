// A guided lesson: the screen dims, and each tap brings the next message and moves the highlight.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/display.h"

namespace standto {

struct Highlight {
    Vec2 centre;
    Vec2 size;
};

inline constexpr Highlight noHighlight{{-500, -500}, {300, 80}};

struct LessonStep {
    const char* message;
    Vec2 at; // the middle of its left edge
    double size;
    std::optional<Highlight> highlight{}; // without one, the last stays
    void (*prepare)(Object props) = nullptr;
};

// Holds the focus from now until the tap after the last step. Gives a group, beneath the messages, for
// whatever else the lesson shows.
Object startLesson(std::span<const LessonStep> steps, std::function<void()> onEnd = {});

// Replaces the lesson's message.
Object tutorialMessage(const char* words, Vec2 at, double size);

} // namespace standto
