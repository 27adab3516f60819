/*
 * Measures and pads UTF-8 text in columns instead of bytes, so that umlauts do not shift a table.
 */
#include "cli/Terminalspalten.h"

#include <algorithm>

namespace vantor::cli {

std::size_t Breite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes look like 10xxxxxx and are skipped: "für" has 4 bytes but counts 3.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void Fuelle(std::string& ziel, std::string_view text, std::size_t breite, bool rechts) {
    // The minimum keeps the unsigned subtraction from wrapping; text wider than `breite` is
    // appended uncut.
    const std::size_t luecke = breite - std::min(breite, Breite(text));
    if (rechts) {
        ziel.append(luecke, ' ');
    }
    ziel += text;
    if (!rechts) {
        ziel.append(luecke, ' ');
    }
}

}  // namespace vantor::cli
