#pragma once

#include <string>

#include "rechnung/Bauphase.h"

namespace vantor::cli {

// {"monate": [{"monat": "MM.JJJJ", "auszahlung", "ausgezahlt", "bauzeitzinsen",
// "bereitstellungszinsen"}], "bauzeitzinsen", "bereitstellungszinsen"}, in cents.
std::string BauphaseJson(const Bauphase& phase);

}  // namespace vantor::cli
