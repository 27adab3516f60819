#pragma once

#include <string>

namespace vantor::cli {

// What --help prints: the synopsis, every option with its range and start
// value, the number syntax and the exit status.
std::string Hilfetext();

}  // namespace vantor::cli
