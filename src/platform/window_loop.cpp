/*
 * Drives the game from real time and the window's events on a single thread. Each pass sleeps
 * until the pacer's next step, handles the waiting events, advances the platform by the steps that
 * are due and draws the stage. While the window is out of sight, the loop blocks inside the event
 * handling, so neither steps nor frames go by.
 */
#include "platform/window_loop.h"

#include <thread>

#include "platform/mixer.h"
#include "platform/pacer.h"
#include "platform/screen.h"

namespace standto {
namespace {

// A steady clock does not jump when the system's time is set.
Pacer::Moment present() {
    return std::chrono::steady_clock::now();
}

class WindowLoop {
public:
    WindowLoop(Platform& platform, Screen& screen) : platform_(platform), screen_(screen) {}

    void run() {
        while (!closed_) {
            // A display that holds each frame back for its refresh leaves little or nothing to sleep.
            std::this_thread::sleep_until(pacer_.nextStep());
            takeEvents();
            // The time is read afresh, as handling events may have taken long. They come first, so
            // that input counts in the steps that follow.
            platform_.advance(stepLength * pacer_.takeDueSteps(present()));
            if (!closed_) screen_.showStage();
        }
    }

private:
    // Does not return while the game is out of sight.
    void takeEvents() {
        // The choice is made anew for each event: a suspend halfway through the queue turns
        // polling into waiting, and a resume turns it back.
        SDL_Event event;
        while (!closed_ && (suspended_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_APP_WILLENTERBACKGROUND: suspend(); break;
            case SDL_APP_DIDENTERFOREGROUND: resume(); break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            // The textures still exist, but what was drawn into them is lost.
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
        // The button may be let go where this window does not hear of it, so the touch is ended
        // now.
        cancelTouch();
        mixer::suspend();
    }

    void resume() {
        // Maximising a window already in view also leads here, and must not restart the pacer.
        if (!suspended_) return;
        suspended_ = false;
        // A new start, so that the time spent out of sight does not count as steps due.
        pacer_ = Pacer(present());
        mixer::resume();
    }

    Platform& platform_;
    Screen& screen_;
    Pacer pacer_{present()};
    bool closed_ = false;
    bool suspended_ = false;
};

} // namespace

void runWindowLoop(Platform& platform, Screen& screen) {
    WindowLoop(platform, screen).run();
}

} // namespace standto
