#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vantor::cli {

struct Dateiinhalt {
    std::optional<std::string> text;  // empty when the file could not be read
    std::string fehler;               // why, in German
};

// Scenario files are a few hundred bytes; a larger limit would only let a
// wrong path (a device, a log) keep the program reading.
inline constexpr std::size_t kGroessteDatei = 1024 * 1024;

// The whole file, or why it cannot be read. Pipes and devices are read up to
// the limit, so `--szenario /dev/stdin` works and `/dev/zero` ends.
Dateiinhalt LeseDatei(const std::string& pfad);

}  // namespace vantor::cli
