// The language of playtest scripts.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "playtest.h"

namespace standto {
namespace {

using Numbers = std::vector<double>;

// A command that takes only numbers: one for each word of its usage after the first.
struct Action {
    std::string_view usage;
    void (*run)(Playtest&, const Numbers&);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    // Each number is announced by one space, so a usage must have single spaces: drag X1 Y1 X2 Y2
    // has four and takes four numbers, release has none.
    bool fits(const Numbers& numbers) const { return std::ssize(numbers) == std::ranges::count(usage, ' '); }
};

// The lambdas index their numbers unchecked and rely on command() having called fits() first.
constexpr Action actions[] = {
    {"tap X Y",
     [](Playtest& test, const Numbers& n) {
         test.tap({n[0], n[1]});
     }},
    {"press X Y",
     [](Playtest& test, const Numbers& n) {
         test.press({n[0], n[1]});
     }},
    {"move X Y",
     [](Playtest& test, const Numbers& n) {
         test.move({n[0], n[1]});
     }},
    {"release", [](Playtest& test, const Numbers&) { test.release(); }},
    {"cancel", [](Playtest& test, const Numbers&) { test.cancel(); }},
    {"drag X1 Y1 X2 Y2",
     [](Playtest& test, const Numbers& n) {
         test.drag({n[0], n[1]}, {n[2], n[3]});
     }},
    {"wait MS", [](Playtest& test, const Numbers& n) { test.wait(Millis(n[0])); }},
};

Table ok() {
    return {{"ok", true}};
}

Table error(const std::string& message) {
    return {{"error", message}};
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // With nothing but blanks the search gives npos: the whole text is removed here, and npos + 1
    // wraps to 0 in the next line, which leaves it empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<Numbers> readNumbers(const std::string& text) {
    Numbers numbers;
    // Blanks at the end would look like one more number and fail, so the text has to come trimmed.
    // An empty text gives an empty list, which suits release and cancel.
    for (std::istringstream words(text); words.peek() != EOF;) {
        if (!(words >> numbers.emplace_back())) return std::nullopt;
    }
    return numbers;
}

} // namespace

Table Playtest::command(std::string_view line) {
    line = trimmed(line);
    const std::string name(line.substr(0, line.find_first_of(" \t")));
    // What follows the name is kept as one string, so a file name for shot may contain spaces.
    const std::string arguments(trimmed(line.substr(name.size())));

    if (name == "state") return arguments.empty() ? state() : error("usage: state");
    if (name == "shot" && arguments.empty()) return error("usage: shot FILE");
    if (name == "shot") return shot(arguments) ? ok() : error("could not write " + arguments);

    // A blank line has an empty name, finds no match and is answered as an unknown command.
    const Action* action = std::ranges::find(actions, name, &Action::name);
    if (action == std::end(actions)) return error("unknown command: " + name);
    const std::optional<Numbers> numbers = readNumbers(arguments);
    if (!numbers || !action->fits(*numbers)) return error("usage: " + std::string(action->usage));
    // Comes after the check of fits(), which makes sure that wait has its one number.
    if (name == "wait" && numbers->front() < 0) return error("the clock does not run backwards");

    action->run(*this, *numbers);
    return ok();
}

} // namespace standto
