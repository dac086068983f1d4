// Which panels lie open over the battlefield, so that whatever moves the game on can close them.
#pragma once

#include <functional>

#include "state/game_state.h"

namespace standto {

// Gives the group for the panel's objects. `onClose` runs after they have been removed.
Object openPanel(Panel panel, std::function<void()> onClose = {});
void closePanel(Panel panel);

// The handler of a panel's exit.
inline std::function<void()> closes(Panel panel) {
    return [panel] { closePanel(panel); };
}

bool isOpen(Panel panel);

inline bool infoPanelOpen() {
    return isOpen(Panel::soldierCard);
}

// Ends whatever the player is in the middle of: a drag, the overview and every open panel.
void interruptPlayer();

// The planning loop stands still for as long as the settings or the help are open.
void holdPlanningLoopForPanels();

} // namespace standto
