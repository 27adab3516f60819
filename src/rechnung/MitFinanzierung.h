#pragma once

#include "rechnung/Eingaben.h"

namespace vantor {

// Whether any financing input is used: then the window opens its panel for a
// scenario and the report adds the plan year by year. Without one, every
// figure is that of the basic plan.
bool MitFinanzierung(const Eingaben& eingaben);

}  // namespace vantor
