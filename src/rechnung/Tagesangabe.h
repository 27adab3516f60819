#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rechnung/Eingaben.h"

namespace vantor {

// A calendar day as the command line and scenario files write it:
// "TT.MM.JJJJ", day and month with one or two digits, the year with one to
// four (0 … 9999, as the start year). Only days the calendar has are read.
std::optional<Tagesdatum> LeseTagesangabe(std::string_view text);

// "05.03.2027"; LeseTagesangabe reads it back.
std::string TagesangabeAlsText(const Tagesdatum& datum);

// What LeseTagesangabe admits, for messages.
std::string ErlaubteTagesangabe();

// The days of a calendar month (Gregorian leap years).
int TageImMonat(int jahr, int monat);

}  // namespace vantor
