#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "rechnung/Bauphase.h"
#include "rechnung/Regionaleinstellungen.h"

// The texts of a Bauphase, the same for every view of it.
namespace vantor {

inline constexpr std::array<std::string_view, 5> kBauphasenspalten{
    "Monat", "Auszahlung [€]", "ausgezahlt [€]", "Bauzeitzinsen [€]", "Bereitstellungszinsen [€]",
};

inline constexpr std::string_view kBauphaseOhnePAngV =
    "Der Effektivzins (PAngV) lässt die Bauphase außer Acht.";

// A cell of the Bauphase's table: "03.2026", "50.000,00", …
std::string Bauphasenzelle(const Bauphasenmonat& monat, std::size_t spalte,
                           const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "Bauphase: Zusage am 15.01.2026, 2 Auszahlungen, bereitstellungszinsfrei 3 Monate,
// Bereitstellungszins 0,25 % im Monat"
std::string Bauphasentitel(const Eingaben& eingaben);

// The block of the text output: the title, the table aligned for a terminal,
// both sums and the line on the PAngV figure. Empty without a Bauphase.
std::string BauphaseAlsText(const Bauphase& phase, const Eingaben& eingaben);

}  // namespace vantor
