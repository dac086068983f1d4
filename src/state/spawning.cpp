#include "state/spawning.h"

#include "platform/random.h"
#include "state/game_state.h"
#include "state/zombies.h"

namespace standto {
namespace {

using enum Edge;

// A batch comes from the first edge of one of these orders that the level names.
constexpr std::array<Edge, 4> edgePreferences[] = {
    {left, right, bottom, top},
    {top, bottom, right, left},
    {left, top, bottom, right},
    {bottom, right, left, top},
};

std::optional<Edge> rollEdge() {
    const bool isWildcard = oneIn(game.level < 15 ? 20 : 10);
    if (isWildcard) return pickOne({right, left, bottom, top});
    for (Edge edge : pickOne(edgePreferences)) {
        if (attacksFrom(edge)) return edge;
    }
    return std::nullopt;
}

void spawnBatch(Edge edge) {
    if (game.fatZombiesWillBeSpawned && oneIn(game.fatZombieChanceOfSpawning)) {
        makeZombie(edge, ObjType::fatZombie);
    }
    if (game.leaperZombiesWillBeSpawned && oneIn(game.leaperZombieChanceOfSpawning)) {
        makeZombie(edge, ObjType::leaperZombie);
    }
    makeZombie(edge, ObjType::normalZombie);
}

} // namespace

void advanceSpawnCycle() {
    if (++game.tickMarker == game.zombieSpawnRate) game.tickMarker = 0;
}

void spawnZombie() {
    // Each new kind makes its entrance alone, on the heels of the wave's first zombie.
    if (game.zombie.highest() == 1) {
        if (game.level == firstFatZombieLevel) makeZombie(right, ObjType::fatZombie);
        if (game.level == firstLeaperLevel) makeZombie(left, ObjType::leaperZombie);
    }
    if (game.tickMarker != 0) return;
    for (int batch = 0; batch < game.zombiesPerTick; ++batch) {
        if (const auto edge = rollEdge()) spawnBatch(*edge);
    }
}

} // namespace standto
