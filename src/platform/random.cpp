#include "platform/random.h"

#include <algorithm>
#include <random>

#include "platform/seed.h"

namespace standto {
namespace {

// The standard fixes this engine's output, but not that of its distributions.
std::mt19937_64 generator;

} // namespace

void seedRandom(std::uint64_t seed) {
    generator.seed(seed);
}

int roll(int low, int high) {
    // Against 64 bits, the bias of a remainder is far too small for any game to show.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{std::max(low, high)} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % choices));
}

} // namespace standto
