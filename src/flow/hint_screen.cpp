/*
 * Shows one of seven help pictures, drawn at random, with a button to leave it. After a won level
 * the button leads on to cutSceneChecker, and in any other session to the start menu.
 */
#include "flow/hint_screen.h"

#include "flow/start_menu.h"
#include "platform/random.h"
#include "state/feedback.h"
#include "state/game_state.h"
#include "state/screens.h"
#include "story/dispatcher.h"

namespace standto {

void hintScreen() {
    constexpr Vec2 corner = contentSize - Vec2{64, 64};
    buttonPressFX(corner);
    const Object screen = openPictureScreen("helpScreen" + std::to_string(roll(1, 7)) + ".jpg");
    exitButton({screenCentre.x, contentHeight - 80}).scale(1.5).in(screen).onTap([screen, corner] {
        buttonPressFX(corner);
        screen.remove();
        inSession(PlaySession::won) ? cutSceneChecker() : startMenu();
    });
}

} // namespace standto
