#pragma once

#include <optional>

#include "rechnung/Wertstellung.h"

namespace vantor {

// The effective annual rate in percent for a nominal annual rate in percent:
// monthly and quarterly crediting compound within the year, yearly crediting
// does not. No choice at all gives 0.
double Effektivzins(double nominalzins, std::optional<Wertstellung> wertstellung);

}  // namespace vantor
