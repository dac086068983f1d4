// A scene told in full-screen panels, one to a tap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "state/sounds.h"

namespace standto {

struct SlideShow {
    std::vector<std::string> panels;
    TimeOfDay ambience = TimeOfDay::day;
    LoopVolumes volumes{0.1, 0.3, 0.3};
    std::function<void()> next{};
};

// "<stem>-panel1.jpg" and onward.
std::vector<std::string> numberedPanels(const std::string& stem, int count);

Object promptToTap(const char* words = "Tap...");

// The opening stands on a black screen until the first tap. The tap after the last panel ends the scene.
void slideShow(Object opening, SlideShow show);

} // namespace standto
