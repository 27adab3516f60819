#pragma once

#include <string_view>

namespace vantor::cli {

// Where standard output or standard error was closed (`>&-`), /dev/null
// opened read-only takes its place: writing there then fails and is reported,
// and no file the program opens later can land on descriptor 1 or 2.
void SichereStandardkanaele();

// The whole text to standard output. When it cannot be written, says so on
// standard error and returns false. A reader that stops early (`| head`)
// ends the program by SIGPIPE, as it ends any other.
bool SchreibeAusgabe(std::string_view text);

// A line to standard error.
void SchreibeMeldung(std::string_view text);

}  // namespace vantor::cli
