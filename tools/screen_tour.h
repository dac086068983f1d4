// The screens of the game, each reached from a fresh start by touches alone, as a player would reach them,
// and each the same whenever it is reached.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "flow/save_format.h"
#include "playtest.h"

namespace standto {

class ScriptedPlayer;

struct Sight {
    std::string_view name;
    int preparedLevel; // the level of the prepared save that it starts from; 0 for none
    void (*reach)(Playtest& play, ScriptedPlayer& player, const SaveSet* save);
};

// In the order a player meets them.
std::span<const Sight> sights();

// Throws std::invalid_argument for an unknown name.
const Sight& sightNamed(std::string_view name);

// Starts a game in the folder, which must be empty, and plays it to the sight. The prepared save, if any, is
// made first, since no other game may run while it is made; a sight that starts from one loads it as a
// player loads his own save. Throws std::runtime_error if the sight is never reached.
std::unique_ptr<Playtest> visit(const Sight& sight, const std::filesystem::path& folder);

// While one lives, the renderer draws every piece in full, as the yardstick that its shortcuts are measured
// against; whatever happens meanwhile, it goes back to them after.
class EveryPieceDrawn {
public:
    EveryPieceDrawn();
    ~EveryPieceDrawn();
    EveryPieceDrawn(const EveryPieceDrawn&) = delete;
    EveryPieceDrawn& operator=(const EveryPieceDrawn&) = delete;
};

} // namespace standto
