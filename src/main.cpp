/*
 * Starts the platform, opens the first screen and runs the game, turning a std::runtime_error into
 * a message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "flow/start_up.h"
#include "platform/platform.h"

int main() {
    try {
        standto::Platform platform("Stand To");
        standto::startGame();
        platform.run();
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
