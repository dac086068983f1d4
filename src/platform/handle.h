// The small value that names a display object, a tween or a timer without owning it.
#pragma once

#include <cstdint>

namespace standto {

// A slot's generation moves on when its occupant goes, so an old handle finds nothing.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 never names anything

    friend constexpr bool operator==(Handle, Handle) = default;
};

} // namespace standto
