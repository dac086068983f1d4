// How much memory the game is using, in bytes.
#pragma once

#include <cstddef>

namespace standto {

std::size_t heapInUse();
std::size_t textureMemoryInUse();

} // namespace standto
