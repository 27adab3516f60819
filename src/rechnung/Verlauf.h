#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rechnung/Bauphase.h"
#include "rechnung/Betrag.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

// What the "Verlauf" charts show: the debt month by month, one series per
// loan on one time line (stacked, they make the whole financing's debt), and
// each calendar year's split of the payments.
struct Zinsbindungsende {
    int monat = 0;          // on the time line: 1 = its first month
    Betrag restschuld = 0;  // of that loan, balance + interest not yet credited
};

struct Verlaufsreihe {
    std::string name;
    // [0] the loan amount before the first month, [m] the balance at the end
    // of month m of the time line: 0 before the loan starts, its last balance
    // after it ends.
    std::vector<Betrag> restschuld;
    std::vector<Zinsbindungsende> zinsbindungsenden;
};

struct Jahresanteile {
    int jahr = 0;
    Betrag zinsen = 0;
    std::int64_t tilgung = 0;  // the regular repayments' principal; negative where the debt grew
    Betrag sondertilgung = 0;
    Betrag zuschuss = 0;  // grants: the debt falls, paid by the lender's programme
};

struct Verlauf {
    int anfangsJahr = 0;  // the time line's first month
    int anfangsMonat = 1;
    int monate = 0;  // months on the time line
    std::vector<Verlaufsreihe> reihen;
    std::vector<Jahresanteile> jahre;  // summed over the loans
    Betrag hoechsteRestschuld = 0;     // of the series stacked
};

// One loan of a financing with its plan.
struct Darlehensplan {
    std::string name;
    const Tilgungsplan* plan = nullptr;
    // Paid out in parts: the debt rises with each payout before the plan.
    const Bauphase* bauphase = nullptr;
};

// The charts' data of one or more plans; refused plans are left out.
Verlauf VerlaufAus(std::span<const Darlehensplan> darlehen);
Verlauf VerlaufAus(const Tilgungsplan& plan);

// Calendar year and month (1 … 12) of month m of the time line (0 = the
// month before the first).
struct Kalendermonat {
    int jahr = 0;
    int monat = 1;
};
Kalendermonat MonatDesVerlaufs(const Verlauf& verlauf, int monat);

// Round steps of an amount axis from 0 to at least `maximum`, with at most
// `hoechstensStriche` steps: 1, 2 or 5 × a power of ten euros.
std::vector<Betrag> Achsenteilung(Betrag maximum, int hoechstensStriche);

// One part of a year's stacked bar, in cents: from `unten` to `oben`.
struct Balkenteil {
    std::int64_t unten = 0;
    std::int64_t oben = 0;
};

// A year's bar as Zinsen, Tilgung, Sondertilgung and Zuschuss: Zinsen from 0
// up, the Tilgung on them, the Sondertilgung and then the grant on top; a
// Tilgung below 0 (the debt grew) hangs from the axis down and leaves the
// Sondertilgung on the Zinsen.
inline constexpr std::size_t kBalkenteile = 4;
std::array<Balkenteil, kBalkenteile> Balkenteile(const Jahresanteile& jahr);

// The months a debt curve needs to be drawn: the first, the last and those
// without which the straight line between their neighbours would be off by
// more than `toleranz` cents somewhere. Drawn through these alone, the curve
// differs from the whole by less than a pixel when `toleranz` is a pixel's
// worth, and keeps its steps (a Sondertilgung) sharp.
std::vector<int> Stuetzstellen(std::span<const Betrag> werte, Betrag toleranz);

// "100.000 €": whole euros of an axis label, with thousands separators.
std::string EuroText(Betrag cent, const Regionaleinstellungen& region);

}  // namespace vantor
