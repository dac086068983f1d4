#include "story/lesson.h"

#include "state/game_state.h"

namespace standto {
namespace {

void drawHiLightBox(const Highlight& highlight) {
    game.hiLightBox.remove();
    game.hiLightBox =
        rectangle(highlight.centre, highlight.size).tint(yellow.withAlpha(0.2)).stroke(3, yellow).additive();
    pulse(game.hiLightBox, 250ms, {.scale = 1.05, .alpha = 0.5}, {.scale = 1, .alpha = 1});
}

void awaitTap(Object overlay, Object props, std::span<const LessonStep> steps,
              const std::function<void()>& onEnd) {
    overlay.onTap([=] {
        if (steps.empty()) {
            for (Object part : {game.tutorialText, game.hiLightBox, props, overlay}) part.remove();
            if (onEnd) onEnd();
            return;
        }
        const LessonStep& step = steps.front();
        if (step.prepare) step.prepare(props);
        if (step.highlight) drawHiLightBox(*step.highlight);
        tutorialMessage(step.message, step.at, step.size);
        awaitTap(overlay, props, steps.subspan(1), onEnd);
    });
}

} // namespace

Object startLesson(std::span<const LessonStep> steps, std::function<void()> onEnd) {
    const Object overlay = rectangle(screenCentre, contentSize).tint(black.withAlpha(0.5)).takeFocus();
    const Object props = group();
    awaitTap(overlay, props, steps, onEnd);
    return props;
}

Object tutorialMessage(const char* words, Vec2 at, double size) {
    game.tutorialText.remove();
    game.tutorialText = text(words, at, size).bold().outlined().tint(yellow).anchor(leftMiddle);
    return game.tutorialText;
}

} // namespace standto
