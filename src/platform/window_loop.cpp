#include "platform/window_loop.h"

#include <thread>

#include "platform/mixer.h"
#include "platform/screen.h"

namespace standto {
namespace {

// Any longer between two frames, and the machine was asleep or the window was being dragged.
constexpr Millis longestGapCaughtUp = 250ms;

// Says when the steps fall due in real time.
class Pacer {
public:
    // A display that holds each frame back for its refresh leaves little or nothing to sleep.
    void sleepUntilStepIsDue() const { std::this_thread::sleep_until(nextStep_); }

    int takeDueSteps() {
        const Moment present = Clock::now();
        if (present - nextStep_ > longestGapCaughtUp) nextStep_ = present;
        int steps = 0;
        for (; nextStep_ <= present; nextStep_ += stepLength) ++steps;
        return steps;
    }

private:
    using Clock = std::chrono::steady_clock;
    using Moment = std::chrono::time_point<Clock, Millis>;

    Moment nextStep_ = Clock::now();
};

class WindowLoop {
public:
    WindowLoop(Platform& platform, Screen& screen) : platform_(platform), screen_(screen) {}

    void run() {
        while (!closed_) {
            pacer_.sleepUntilStepIsDue();
            takeEvents();
            platform_.advance(stepLength * pacer_.takeDueSteps());
            if (!closed_) screen_.showStage();
        }
    }

private:
    // Does not return while the game is out of sight.
    void takeEvents() {
        SDL_Event event;
        while (!closed_ && (suspended_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_APP_WILLENTERBACKGROUND: suspend(); break;
            case SDL_APP_DIDENTERFOREGROUND: resume(); break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            case SDL_RENDER_TARGETS_RESET: screen_.forgetPictures(); break;
            case SDL_MOUSEBUTTONDOWN: handle(event.button, Phase::began); break;
            case SDL_MOUSEBUTTONUP: handle(event.button, Phase::ended); break;
            case SDL_MOUSEMOTION: touch(Phase::moved, event.motion.x, event.motion.y); break;
            default: break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: suspend(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: resume(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouch(); break;
            default: break;
        }
    }

    void handle(const SDL_MouseButtonEvent& event, Phase phase) {
        if (event.button == SDL_BUTTON_LEFT) touch(phase, event.x, event.y);
    }

    void touch(Phase phase, int x, int y) { platform_.touch({phase, screen_.toContent(x, y)}); }
    void cancelTouch() { platform_.touch({Phase::cancelled, {}}); }

    void suspend() {
        suspended_ = true;
        cancelTouch();
        mixer::suspend();
    }

    void resume() {
        if (!suspended_) return;
        suspended_ = false;
        pacer_ = {};
        mixer::resume();
    }

    Platform& platform_;
    Screen& screen_;
    Pacer pacer_;
    bool closed_ = false;
    bool suspended_ = false;
};

} // namespace

void runWindowLoop(Platform& platform, Screen& screen) {
    WindowLoop(platform, screen).run();
}

} // namespace standto
