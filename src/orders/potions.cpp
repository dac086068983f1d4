// The two potions, each with a small panel on which it is used, bought and sold.
#include "state/counters.h"
#include "state/feedback.h"
#include "state/handlers.h"
#include "state/later.h"
#include "state/measure.h"
#include "state/panels.h"
#include "state/screens.h"
#include "state/soldier_display.h"
#include "state/sounds.h"
#include "state/stats_display.h"
#include "state/walls.h"

namespace standto {
namespace {

// Added to a potion's price at each purchase. Selling does not bring the price down again.
constexpr int priceRise = 200;

// A soldier at 10 rises to 85, while one at 40 would reach 115 and is held at 100.
void healEveryone() {
    for (Unit& unit : game.unit) {
        unit.health = std::min(unit.health + 75, 100);
        unit.healthWarningDone = false;
        statsDisplay(unit.position(), unit.health, cyan, Stat::health);
        goodNewsRing(unit.position(), red, game.alertGroup);
    }
}

// The squad shares a thousand points of rest.
void refreshEveryone() {
    // Fifteen living soldiers get 67 each and a ring of scale 1; four would get 250 and are held
    // at 100, with a ring of scale 2. Counting at least one soldier avoids a division by zero.
    const int share = std::min(roundHalfUp(1000.0 / std::max(game.stillLivingUnits, 1)), 100);
    const double ringScale = share == 100 ? 2 : share > 75 ? 1.5 : share > 50 ? 1 : share > 25 ? 0.75 : 0.5;
    for (Unit& unit : game.unit) {
        unit.fatigue = std::max(unit.fatigue - share, 0);
        unit.fatigueWarningDone = false;
        statsDisplay(unit.position(), unit.fatigue, cyan, Stat::fatigue);
        goodNewsRing(unit.position(), cyan, game.alertGroup, ringScale);
    }
}

// All that sets one potion apart from the other. The pointers to members choose which icon, stock
// and price of the game state to work on, so using, buying and selling are written once.
struct Potion {
    Panel panel;
    const char* picture;
    double top;
    double countY;
    Object GameState::*icon;
    int GameState::*stock;
    int GameState::*price;
    int sellPrice;
    void (*drink)();
};

// The panel's callbacks keep a reference to this object after openPotionPanel has returned, so it
// must outlive them, as a constant at namespace scope does.
constexpr Potion healthPotion{
    .panel = Panel::healthPotions,
    .picture = "healthPotionPanel.png",
    .top = 130,
    .countY = 165,
    .icon = &GameState::healthPotionIcon,
    .stock = &GameState::healthPotions,
    .price = &GameState::healthPotionPrice,
    .sellPrice = healthPotionSellPrice,
    .drink = healEveryone,
};

constexpr Potion fatiguePotion{
    .panel = Panel::fatiguePotions,
    .picture = "fatiguePotionPanel.png",
    .top = 210,
    .countY = 248,
    .icon = &GameState::fatiguePotionIcon,
    .stock = &GameState::fatiguePotions,
    .price = &GameState::fatiguePotionPrice,
    .sellPrice = fatiguePotionSellPrice,
    .drink = refreshEveryone,
};

// The amount carries its own sign, so a purchase passes a negative one and the figure on the
// screen shows the minus.
void changeMoney(int amount, Vec2 figureAt, Colour colour) {
    game.money += amount;
    updateTheMoneyDisplay();
    genericTextWarning(std::to_string(amount), figureAt, 30, 2000ms, colour);
}

// A potion is spent whatever state the squad is in. The icons and bars are redrawn last because
// drinking has just changed the values behind them.
void use(const Potion& potion) {
    if (game.*potion.stock <= 0) return genericTextWarning("Nothing to use!");
    --(game.*potion.stock);
    playAudioFile("uiButtonPressExit.wav");
    potion.drink();
    for (Unit& unit : game.unit) createUnitIconsAndInfoBars(unit);
}

void buy(const Potion& potion) {
    int& price = game.*potion.price;
    if (game.money <= price) return genericTextWarning("Not enough money!");
    ++(game.*potion.stock);
    // The old price is charged before the rise: at 500 the player pays 500, and the next potion
    // costs 700. Since price is a reference, the rise lasts beyond this panel.
    changeMoney(-price, {screenCentre.x - 375, potion.top + 100}, red);
    price += priceRise;
}

void sell(const Potion& potion) {
    if (game.*potion.stock <= 0) return genericTextWarning("Nothing to 'sell'!");
    --(game.*potion.stock);
    changeMoney(potion.sellPrice, {screenCentre.x - 310, potion.top + 100}, yellow);
    playAudioFile("kerching.mp3");
    repeatInLevel(25, 25ms, [] { flingCoin(); });
}

void openPotionPanel(const Potion& potion) {
    if (inSession(PlaySession::planningStageTutorial)) return;
    // Runs on closing and must bring back whatever the opening hides below, namely the barricade
    // handles and the potion's icon.
    const Object panel = openPanel(potion.panel, [&potion] {
        showBarricadeHandles();
        playAudioFile("plinthWoosh.mp3");
        (game.*potion.icon).show();
    });
    hideBarricadeHandles();
    (game.*potion.icon).hide();
    playAudioFile("plinthWoosh.mp3");
    // The panel starts 280 to the left and slides to 0, so its parts are placed where they will
    // finally stand.
    tween(panel.atX(-280), 350ms, {.x = 0, .ease = Ease::outElastic});

    image(potion.picture, {40, potion.top}).anchor(topLeft).blockInput().in(panel);
    const Object count = text(spacedNumber(game.*potion.stock), {144, potion.countY}, 35).in(panel);
    const auto button = [&](double left) {
        return tapZone({left, potion.top + 8}, {64, 64}).anchor(topLeft).in(panel);
    };
    // The list of pairs is gone once the loop ends, so each callback keeps its own copy of deal.
    // The count is rewritten after every tap, refused deals included, which spares the deals from
    // knowing about the panel.
    for (const auto& [left, deal] : {std::pair{40, &use}, {168, &buy}, {232, &sell}}) {
        button(left).onTap([&potion, count, deal = deal] {
            deal(potion);
            count.write(spacedNumber(game.*potion.stock));
        });
    }
    button(296).onTap(closes(potion.panel));
}

} // namespace

void healthPotionPanel() {
    openPotionPanel(healthPotion);
}

void fatiguePotionPanel() {
    openPotionPanel(fatiguePotion);
}

} // namespace standto
