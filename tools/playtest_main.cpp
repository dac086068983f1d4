// Reads a script from standard input, and answers each line with one line of JSON.
#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "playtest.h"

namespace {

struct Options {
    std::filesystem::path documents;
    std::uint64_t seed = 1;
};

// The whole text must be one number. from_chars stops at the first character it cannot use, so
// "12x" leaves stop short of end and is refused, as are an empty text, a minus sign and a value
// beyond 64 bits.
bool readSeed(std::string_view text, std::uint64_t& seed) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    return error == std::errc() && stop == end;
}

std::optional<Options> readOptions(const std::vector<std::string_view>& arguments) {
    // Flags come in pairs with their values; an even count also keeps arguments[i + 1] in range
    // below.
    if (arguments.size() % 2 != 0) return std::nullopt;
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i] == "--documents") {
            options.documents = arguments[i + 1];
        } else if (arguments[i] != "--seed" || !readSeed(arguments[i + 1], options.seed)) {
            return std::nullopt;
        }
    }
    if (options.documents.empty()) return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    using standto::Table;

    const std::optional<Options> options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: playtest --documents DIR [--seed N] < script\n";
        return 2;
    }

    standto::Playtest playtest(options->documents, options->seed);
    for (std::string line; std::getline(std::cin, line);) {
        // Without the replace handler, dump throws on text that is not valid UTF-8. An indent of
        // -1 keeps the answer on one line, and endl flushes it for a caller who waits before
        // sending the next command.
        std::cout << playtest.command(line).dump(-1, ' ', false, Table::error_handler_t::replace)
                  << std::endl;
    }
}
