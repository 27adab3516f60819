#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantor::cli {

// Width on a terminal: one column per UTF-8 code point.
std::size_t Breite(std::string_view text);

// `text` padded with blanks to `breite` columns, on the left when `rechts`.
void Fuelle(std::string& ziel, std::string_view text, std::size_t breite, bool rechts);

}  // namespace vantor::cli
