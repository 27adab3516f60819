#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Erweitert.h"

namespace vantor {

// The solver never takes more steps than this; a root it has not pinned down
// by then is reported as none.
inline constexpr int kPAngVHoechstensSchritte = 200;

// The effective annual rate by § 16 PAngV and the sum of the payments it is
// computed from. Both are empty when the plan is refused, not repaid within
// 100 years, or its rate lies outside what the solver searches
// (above −100 % and up to 10^9 %).
struct PAngVErgebnis {
    std::optional<double> effektivzins;  // percent, two decimals, a half rounded up
    std::optional<Betrag> gesamtbetrag;  // every payment of the contract plan, costs included
    int schritte = 0;                    // steps the solver took
};

// The cash flows of a financing in standard months from the start of the
// earliest loan's first month: payments positive, payouts negative. A flow at
// k months lies in `amMonat[k]`, one at k months and one day in `amTag[k]`.
struct Zahlungsstroeme {
    std::vector<Erweitert> amMonat;
    std::vector<Erweitert> amTag;
};

struct Loesung {
    std::optional<Erweitert> zins;  // the annual rate X as a fraction (0.0356), if found
    int schritte = 0;
};

// The root X of Σ flows × (1 + X)^−t = 0, t = months ÷ 12 + days ÷ 365, to
// 10^−10: of several, the one nearest `schaetzung`. A grid of rates from
// −99,99 % to 10^6 % is walked outward from `schaetzung` to the first cell
// whose ends differ in sign; there Newton's method on ln(1 + X) is kept inside
// the cell and halves it where its step would leave it.
Loesung LoeseBarwertgleichung(const Zahlungsstroeme& stroeme, Erweitert schaetzung);

// The plan of the contract: the nominal rate over the whole term, the
// repayment as entered or worked out, no Anschluss, no Sondertilgung. Empty
// when no repayment can be worked out (a Laufzeit no repayment reaches).
std::optional<Eingaben> Vertragsplan(const Eingaben& eingaben);

// The figures of a financing of one or more loans, all flows together.
PAngVErgebnis BerechnePAngV(std::span<const Eingaben> darlehen);
PAngVErgebnis BerechnePAngV(const Eingaben& eingaben);

// The flows alone, for measuring the solver; empty where BerechnePAngV has
// no figure.
std::optional<Zahlungsstroeme> PAngVStroeme(std::span<const Eingaben> darlehen);

}  // namespace vantor
