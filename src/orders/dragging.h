// What the drags of cursors, handles and tools have in common.
#pragma once

#include "state/handlers.h"

namespace standto {

// Picks up something that lies on the field, and carries it `lift` units above where it was held.
void pickUpWithFinger(Object object, const Touch& touch);
void followFinger(Object object, const Touch& touch, double lift);

// Whether it stands on a barricade, a soldier or an obstacle. Tints it red if so, and white if not.
bool checkForSpace(Object object);

using ToolRule = void (*)(Object tool);

// One event of a tool's drag. Whatever the drop does, the tool goes home; a cancelled touch drops nothing.
bool dragTool(const DragTool& tool, const Touch& touch, ToolRule drop, ToolRule hover = nullptr);

} // namespace standto
