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

// The whole file, or why it cannot be read. Only a regular file (or a link to
// one) is read: a FIFO, a device or a socket is refused at once, never waited on.
Dateiinhalt LeseDatei(const std::string& pfad);

}  // namespace vantor::cli
