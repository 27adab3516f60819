#pragma once

#include <string>
#include <vector>

#include "rechnung/Zinsrisikotabelle.h"

namespace vantor::cli {

// The tables below the plan's text, aligned for a terminal; a line saying so
// where no loan has a Zinsbindung.
void HaengeZinsrisikoTextAn(std::string& text, const std::vector<Zinsrisikotabelle>& tabellen);

// The JSON array "zinsrisiko": amounts in cents, months as "MM.JJJJ".
std::string ZinsrisikoJson(const std::vector<Zinsrisikotabelle>& tabellen);

}  // namespace vantor::cli
