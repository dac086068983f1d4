/*
 * Keeps the open panels in game.openPanels, at most one entry for each kind, with the group that
 * holds its objects and a step to run on closing. Opening a kind that is already open closes the
 * old one first.
 */
#include "state/panels.h"

#include <algorithm>

#include "state/zoom.h"

namespace standto {
namespace {

auto entryOf(Panel panel) {
    return std::ranges::find(game.openPanels, panel, &OpenPanel::panel);
}

} // namespace

Object openPanel(Panel panel, std::function<void()> onClose) {
    closePanel(panel);
    game.openPanels.push_back({panel, group(), std::move(onClose)});
    return game.openPanels.back().objects;
}

void closePanel(Panel panel) {
    if (!isOpen(panel)) return;
    const auto entry = entryOf(panel);
    // Moved out and erased before onClose runs, so that the step finds the panel closed and may
    // itself open or close others.
    const OpenPanel closing = std::move(*entry);
    game.openPanels.erase(entry);
    closing.objects.remove();
    if (closing.onClose) closing.onClose();
}

bool isOpen(Panel panel) {
    return entryOf(panel) != game.openPanels.end();
}

void interruptPlayer() {
    cancelTouch();
    resetZoom();
    while (!game.openPanels.empty()) closePanel(game.openPanels.back().panel);
}

void holdPlanningLoopForPanels() {
    if (isOpen(Panel::settings) || isOpen(Panel::help)) {
        game.planningStageLoopTimer.pause();
    } else {
        game.planningStageLoopTimer.resume();
    }
}

} // namespace standto
