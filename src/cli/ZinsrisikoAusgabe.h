#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Zinsrisikotabelle.h"

namespace vantor::cli {

// The tables below the plan's text, aligned for a terminal; a line saying so
// where no loan has a Zinsbindung. With a Haushalt's `tragbareRate`, each
// row says whether its highest Belastung is carried or by how much it exceeds.
void HaengeZinsrisikoTextAn(std::string& text, const std::vector<Zinsrisikotabelle>& tabellen,
                            std::optional<Vorzeichenbetrag> tragbareRate = std::nullopt);

// The JSON array "zinsrisiko": amounts in cents, months as "MM.JJJJ".
std::string ZinsrisikoJson(const std::vector<Zinsrisikotabelle>& tabellen);

}  // namespace vantor::cli
