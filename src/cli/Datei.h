#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rechnung/Szenario.h"

namespace vantor::cli {

// The file's text, or why it could not be read, in German.
using Dateiinhalt = Ausgang<std::string>;

inline constexpr std::size_t kGroessteDatei = kGroessteSzenariodatei;

// The whole file, or why it cannot be read. Only a regular file (or a link to
// one) is read: a FIFO, a device or a socket is refused at once, never waited on.
Dateiinhalt LeseDatei(const std::string& pfad);

}  // namespace vantor::cli
