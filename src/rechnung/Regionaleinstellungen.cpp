/*
 * Supplies the German month names and number separators as one shared, read-only set.
 */
#include "rechnung/Regionaleinstellungen.h"

namespace vantor {

const Regionaleinstellungen& Regionaleinstellungen::Deutsch() {
    // Built once, on the first call, so the returned reference outlives it.
    static const Regionaleinstellungen deutsch{
        {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
         "Oktober", "November", "Dezember"},
        {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
        ".",
        ",",
        "-",
    };
    return deutsch;
}

}  // namespace vantor
