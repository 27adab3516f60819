#pragma once

#include <string>

namespace vantor::cli {

// An errno value in German words for messages ("kein Platz mehr auf dem
// Gerät"); the C library's texts follow the locale and are English in most
// containers.
std::string Systemfehler(int nummer);

}  // namespace vantor::cli
