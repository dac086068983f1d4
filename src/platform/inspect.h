// A look inside the layer, for tools and tests.
#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

namespace standto::inspect {

struct Drawn {
    std::string name; // a picture's file, or a text's words
    Bounds bounds;
    Object object;
};

// What is drawn within the content area now, bottom to top. A sprite counts as its sheet's image.
std::vector<Drawn> images();
std::vector<Drawn> texts();

// Every object within the content area that has a handler and is not hidden, bottom to top.
std::vector<Object> listeners();

// The object that holds the focus, if any.
Object focus();

// The files of the sounds started since the last call.
std::vector<std::string> takeSoundsStarted();

// Every asset asked for in this run and not found or not decoded.
std::vector<std::string> missingAssets();

struct Live {
    int objects = 0;
    int tweens = 0;
    int timers = 0;
    int bodies = 0;
    int sounds = 0;

    friend bool operator==(const Live&, const Live&) = default;
};

Live live();

// Whether the hidden screen draws with SDL's software renderer, which colours pixels by rules of its own:
// chosen where no graphics driver is found, or with SDL_RENDER_DRIVER=software.
bool drawsInSoftware();

// With this on, the renderer draws every object in full, leaving out nothing that lies hidden and keeping no
// picture of what stands still: the yardstick that its shortcuts are measured and tested against.
void drawEveryPiece(bool on);

} // namespace standto::inspect
