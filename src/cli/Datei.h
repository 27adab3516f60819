#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rechnung/Szenario.h"

namespace vantor::cli {

struct Dateiinhalt {
    std::optional<std::string> text;  // empty when the file could not be read
    std::string fehler;               // why, in German
};

inline constexpr std::size_t kGroessteDatei = kGroessteSzenariodatei;

// The whole file, or why it cannot be read. Pipes and devices are read up to
// the limit, so `--szenario /dev/stdin` works and `/dev/zero` ends.
Dateiinhalt LeseDatei(const std::string& pfad);

}  // namespace vantor::cli
