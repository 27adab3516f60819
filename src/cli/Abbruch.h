#pragma once

#include <string>

#include "rechnung/Ausgang.h"

namespace vantor::cli {

// A refusal found while the command line is read is thrown as an Abbruch
// where the fault is seen; LeseArgumente turns it into exit status 2 and its
// message.
// Refuses with "vantor-cli: <text>.".
[[noreturn]] inline void Lehne(const std::string& text) {
    throw Abbruch{"vantor-cli: " + text + "."};
}

// What the parser records for an option given without a value. No argument
// can contain a NUL, so it cannot be confused with one that was typed.
inline const std::string kOhneWert(1, '\0');

}  // namespace vantor::cli
