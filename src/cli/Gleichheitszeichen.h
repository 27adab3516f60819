#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::cli {

// What the check needs to know of a command's options.
struct Optionsregeln {
    // Whether the option of that name takes a value; none for a word that
    // names no option of the command.
    std::function<std::optional<bool>(std::string_view name)> nimmtWert;
    // Refuses the option's empty value (`--zins=`), naming what it admits.
    std::function<void(std::string_view name)> lehneLeer;
};

// `--zins=` and `--jahresuebersicht=ja`: the parser would take the word after
// an empty value as the value (`--format= json`), and the word after "=" as
// a switch's setting (or, for --help, show the help). `-hx` would be -h with
// more short switches. Refuses them (Abbruch); words after "--" are not
// looked at. Both commands read their words through this.
void PruefeGleichheitszeichen(const std::vector<std::string>& argumente,
                              const Optionsregeln& regeln);

}  // namespace vantor::cli
