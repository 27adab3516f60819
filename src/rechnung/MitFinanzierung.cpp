/*
 * Passes the question on to NutztAbschnitt for the section Finanzierung.
 */
#include "rechnung/MitFinanzierung.h"

#include "rechnung/Felder.h"

namespace vantor {

bool MitFinanzierung(const Eingaben& e) {
    return NutztAbschnitt(e, Abschnitt::Finanzierung);
}

}  // namespace vantor
