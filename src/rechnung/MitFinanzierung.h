#pragma once

#include "rechnung/Eingaben.h"

namespace vantor {

// Whether any input of the financing panel is used; the field table's
// NutztAbschnitt says it for every section, and this goes with its last caller.
bool MitFinanzierung(const Eingaben& eingaben);

}  // namespace vantor
