/*
 * Ties things on the screen to the finger that drags them. A drag on the field starts with
 * pickUpWithFinger, which stores the grab offset in game.grabOffset, and followFinger relies on
 * that offset at each move. dragTool needs no offset.
 */
#include "orders/dragging.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/measure.h"

namespace standto {

void pickUpWithFinger(Object object, const Touch& touch) {
    object.takeFocus().toFront();
    game.grabOffset = touch.at - object.position();
}

void followFinger(Object object, const Touch& touch, double lift) {
    object.at(touch.at - game.grabOffset - Vec2{0, lift});
}

bool checkForSpace(Object object) {
    // A dragged barricade handle is itself in the list searched, so it must not count as its own
    // obstruction.
    const auto isUnder = [object](Object other) { return other != object && hasOverlapped(object, other); };
    const bool occupied = std::ranges::any_of(game.barricade, isUnder, &Barricade::handle) ||
                          std::ranges::any_of(game.unit, isUnder, &Unit::sprite) ||
                          std::ranges::any_of(game.obstacle, isUnder, &Obstacle::icon);
    object.tint(occupied ? red : white);
    return occupied;
}

bool dragTool(const DragTool& tool, const Touch& touch, ToolRule drop, ToolRule hover) {
    switch (touch.phase) {
        case Phase::began: tool.picture.takeFocus(); break;
        case Phase::moved:
            tool.picture.at(touch.at - Vec2{0, dragOffsetY});
            if (hover) hover(tool.picture);
            break;
        // Falls through so that the tool goes home only after the drop has read where it was let
        // go.
        case Phase::ended: drop(tool.picture); [[fallthrough]];
        case Phase::cancelled: tool.picture.at(tool.home).tint(white).releaseFocus(); break;
    }
    return true;
}

} // namespace standto
