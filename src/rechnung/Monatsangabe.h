#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// A calendar month as the command line and scenario files write it:
// "MM.JJJJ", the month with one or two digits (1 … 12), the year with one to
// four (the range of the start year's field).
struct Monatsangabe {
    int monat = 1;
    int jahr = 0;
};

std::optional<Monatsangabe> LeseMonatsangabe(std::string_view text);

// "01.2008"; LeseMonatsangabe reads it back.
std::string MonatsangabeAlsText(int monat, int jahr);

// What LeseMonatsangabe admits, for messages: "MM.JJJJ mit einem Monat von 1
// bis 12 und einem Jahr von 0 bis 9999".
std::string ErlaubteMonatsangabe();

}  // namespace vantor
