#include "story/tutorials.h"

#include "orders/soldier_card.h"
#include "state/battlefield.h"
#include "state/counters.h"
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/hud.h"
#include "state/later.h"
#include "state/panels.h"
#include "state/screens.h"
#include "story/lesson.h"

namespace standto {
namespace {

constexpr double middle = screenCentre.y;

constexpr Highlight onControl(double x, double y) {
    return {{x, y}, {80, 80}};
}

void lookEast(Object) {
    game.scrollView.scrollTo(game.scrollView.contentPosition() - Vec2{200, 0}, 200ms);
}

void showAttackButton(Object props) {
    image("startAttackButton.png", battleButtonSpot).scale(1.5).in(props);
}

constexpr LessonStep planningLesson[] = {
    {"First time playing, huh?", {screenCentre.x - 200, 300}, 40},
    {"Don't worry. We'll see you through it.", {200, 400}, 40},
    {"See the big, faint arrow on the right?  >>>", {50, middle}, 35},
    {"The first wave will come mostly from that side.", {30, middle}, 30},
    {"Drag about FIVE soldiers from here  >>>", {300, middle + 74}, 33, onControl(contentWidth - 65, 395)},
    {"...into this area.", {200, middle}, 40, Highlight{{contentWidth - 460, 320}, {200, 380}}, lookEast},
    {"Then drag a BARRICADE from here  >>>", {340, middle + 140}, 35, onControl(contentWidth - 65, 470)},
    {"...into this gap  >>>", {300, 250}, 35, Highlight{{contentWidth - 310, 250}, {120, 120}}},
    {"One of your men will start to build it.", {50, middle}, 35, noHighlight},
    {"Make the other four help him: drag the FIX tool  >>>",
     {90, 245},
     33,
     onControl(contentWidth - 65, 245)},
    {"...onto the barricade, once for each man.", {100, middle}, 35, noHighlight},
    {"Go ahead: drag out five soldiers and one barricade!", {50, middle}, 33},
};

constexpr LessonStep cardLesson[] = {
    {"This is your soldier's information panel.", {470, 100}, 30},
    {"The most important thing on it is...", {470, 200}, 30},
    {"<<<  ...this FATIGUE bar.", {470, 400}, 30, Highlight{{160, middle + 82}, {200, 50}}},
    {"When it is full, he falls asleep on the spot.", {470, 400}, 30},
    {"A sleeping man cannot defend himself...", {470, 425}, 30},
    {"...so keep an eye on it!", {470, 450}, 30},
    {"You can send him to bed, or wake him, by...", {470, 400}, 30},
    {"<<<  ...tapping this REST button.", {470, 400}, 30, onControl(325, 400)},
    {"Finally...", {500, 500}, 40},
    {"Your men will soon gain EXPERIENCE.", {470, 470}, 28},
    {"<<<  Tap these STARS to upgrade your man.", {470, 530}, 28, Highlight{{210, 530}, {280, 80}}},
    {"<<<  The X closes the panel.", {470, 130}, 30},
    {"When the barricade is finished...", {100, 300}, 35, noHighlight, emptyGroup},
    {"...move your men safely behind it...", {100, 350}, 35},
    {"...and hit this to fight the first wave!  >>>",
     {250, 550},
     35,
     Highlight{battleButtonSpot, {120, 120}},
     showAttackButton},
};

constexpr LessonStep settingsStep{"Load a game here. You can save only while planning.",
                                  {50, middle - 150},
                                  35,
                                  onControl(screenCentre.x + 235, 64)};

constexpr LessonStep pauseLesson[] = {
    {"There are only a few things you can do in a pause.", {50, 300}, 35},
    {"You can drag HEALTH onto your men  >>>", {300, middle - 148}, 35},
    {"You can drag AMMO onto your men  >>>", {300, middle}, 35},
    {"You can order your men to move by dragging them...", {30, middle - 100}, 35},
    {"...but they set off only when you un-pause.", {30, middle}, 35},
    {"You CAN'T bring in new soldiers  >>>", {280, middle + 74}, 35},
    {"...or build new barricades  >>>", {300, middle + 148}, 35},
    {"Finally...", {300, middle}, 40},
    settingsStep,
    {settingsStep.message, settingsStep.at, settingsStep.size},
    {"This button explains all the others.", {50, 200}, 35, onControl(helpSpot.x, helpSpot.y)},
    {"That's it, tutorial done! UN-PAUSE to fight that first wave!!", {80, middle + 100}, 35},
};

void endTutorial() {
    game.playSession = PlaySession::planning;
    game.planningStageLoopTimer.resume();
    uiOntoScreen();
    setCountersAlpha(1);
    showSideButtons();
    game.startAttackButton.show().onTap(playGame);
    if (game.attackWaitsForTutorial) playGame();
}

void infoPanelTutorial() {
    uiOffScreen();
    setCountersAlpha(0);
    const Object props = startLesson(cardLesson, endTutorial);
    image("fakeInfoPanel.png", cardCorner).anchor(topLeft).in(props);
    tutorialMessage("TAP the screen", {500, 100}, 35);
}

void askForATap() {
    interruptPlayer();
    game.planningStageLoopTimer.pause();
    genericTextWarning("'TAP' on ANY one of your men.", messageSpot, 40, 3000ms);
    centreViewOn(mapCentre + Vec2{200, 0}, 1000ms);
    const Object anywhere = openClearScreen();
    anywhere.onTap([anywhere] {
        anywhere.remove();
        infoPanelTutorial();
    });
}

void letHimTry() {
    afterInLevel(25000ms, [] {
        centreViewOn(mapCentre, 1000ms);
        genericTextWarning("Work will be TIRING your men.", messageSpot, 40, 5000ms);
    });
    afterInLevel(30000ms, askForATap);
}

} // namespace

void planningStageTutorial() {
    game.playSession = PlaySession::planningStageTutorial;
    withdrawButton(game.startAttackButton);
    hideSideButtons();
    startLesson(planningLesson, letHimTry);
    genericTextWarning("TAP the screen!", {screenCentre.x, 400});
}

void pauseTutorial() {
    game.pauseTutorialDone = true;
    startLesson(pauseLesson);
    tutorialMessage("This is PAUSE MODE...Tap the screen.", screenCentre, 35).anchor({0.5, 0.5});
}

} // namespace standto
