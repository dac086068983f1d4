// Pictures of the groups that mostly stand still, such as a ground of many layers, so that a frame in which
// such a group draws what it drew before can show it as one opaque quad. For use within the platform layer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw_list.h"
#include "platform/texture.h"

namespace standto {

// One triangle as it was drawn: what a picture is checked against.
struct Stroke {
    std::uint64_t serial;
    SDL_BlendMode mode;
    PixelBox clip;
    Corners corners;

    friend bool operator==(const Stroke& a, const Stroke& b);
};

class StillPictures {
public:
    // What a picture stands for: the shown triangles of a run from its first up to this one, and where it
    // lies in the frame.
    struct Use {
        const Texture* picture;
        PixelBox box;
        int firstTriangle;
        int lastTriangle;
        bool isNew; // to be drawn before it is shown
    };

    // One use for each run whose picture is valid or worth making. A picture is made only of what the run
    // drew in the frame before as well, so a group that moves is drawn as it is, at no extra cost.
    std::vector<Use> choose(SDL_Renderer* renderer, const DrawList& list, const std::vector<bool>& shown);

    // Lets go of the pictures of runs that this frame did not have.
    void forgetUnseen();

private:
    struct Kept {
        std::uint64_t group;
        std::vector<Stroke> lastFrame;
        std::vector<Stroke> pictured; // empty while the picture holds nothing
        PixelBox box;
        Texture picture;
        bool seen = false;
    };

    Kept& keptFor(std::uint64_t group);
    std::optional<Use> useFor(SDL_Renderer* renderer, Kept& kept, const DrawList& list, const StillRun& run,
                              const std::vector<bool>& shown);

    std::vector<Kept> kept_;
};

} // namespace standto
