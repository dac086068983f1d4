// Lets the monkey loose for one round to a seed, and reports each round that finds a fault.
#include <cstdlib>
#include <iostream>

#include "monkey.h"
#include "scratch_folder.h"

int main(int argc, char** argv) {
    using standto::Monkey;

    const int rounds = argc == 3 ? std::atoi(argv[2]) : 0;
    if (rounds < 1) {
        std::cerr << "usage: monkey FIRST_SEED ROUNDS\nA single round also lists its events.\n";
        return 2;
    }

    int faults = 0;
    std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    for (int round = 0; round < rounds; ++round, ++seed) {
        std::cerr << "seed " << seed << '\r'; // left standing by a crash
        const standto::ScratchFolder folder;
        Monkey monkey(folder.path(), seed, rounds == 1 ? &std::cout : nullptr);
        if (const auto fault = monkey.run()) {
            std::cout << "seed " << seed << ", " << *fault << std::endl;
            ++faults;
        }
    }
    std::cout << rounds << " rounds of " << Monkey::eventsInARound << " events, " << faults
              << " with a fault\n";
    return faults == 0 ? 0 : 1;
}
