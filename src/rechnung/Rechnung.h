#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rechnung/Bauphase.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vorhaben.h"
#include "rechnung/Zinsrisikotabelle.h"

namespace vantor {

// Everything one calculation of a financing gives: every loan's plan with its
// rates, and with several loans the whole's plan and its rate by PAngV. The
// command line, the window's document, the report and the comparison take
// their figures from it; nothing else puts a calculation together.
struct Rechenstand {
    // The inputs it was worked out from.
    std::vector<Eingaben> darlehen;
    // One loan: `plaene.gesamt` is its plan and `plaene.darlehen` is empty.
    // Several: each loan's plan and the whole's.
    Gesamtplan plaene;
    // Each loan's nominal effective rate, from its rate and crediting period.
    std::vector<double> effektivzinsen;
    // Each loan's Bauphase, apart from its plan; empty for a loan paid out at once.
    std::vector<Bauphase> bauphasen;
    // Each loan's rate by PAngV; empty for a refused loan.
    std::vector<PAngVErgebnis> pangv;
    // Of all flows together (one loan: its own); empty when refused.
    PAngVErgebnis pangvGesamt;
    // The Zinsrisiko's tables, when asked for (none for a refused financing).
    std::optional<std::vector<Zinsrisikotabelle>> zinsrisiko;
    // What a Vorhaben gives beside the plans; empty without one.
    Vorhabensstand vorhaben;

    bool Mehrere() const { return darlehen.size() > 1; }
    bool MitBauphase() const;
    bool Abgelehnt() const { return plaene.gesamt.abgelehnt(); }
    // The refusal's warning: with several loans it names the loan
    // ("Darlehen 2 (KfW): …"); empty when nothing was refused.
    std::string Meldung() const;

    // The views of a calculation: 0 the whole (with one loan, the loan
    // itself), n the n-th loan. A number out of range means the whole.
    std::size_t Ansichten() const { return Mehrere() ? darlehen.size() + 1 : 1; }
    const Tilgungsplan& Plan(std::size_t ansicht) const;
    // The nominal effective rate belongs to one loan: the whole of several
    // has none.
    std::optional<double> Effektivzins(std::size_t ansicht) const;
    const PAngVErgebnis& PAngV(std::size_t ansicht) const;
    // The inputs of the loan a view shows; none for the whole of several.
    const Eingaben* Darlehen(std::size_t ansicht) const;
};

// Works out a financing of one or more loans into `stand`, reusing its
// storage, so that a caller that calculates again and again (the window)
// allocates nothing new for a single plan.
void Rechne(std::span<const Eingaben> darlehen, Rechenstand& stand);
Rechenstand Rechne(std::span<const Eingaben> darlehen);

// The same with the Zinsrisiko's tables.
Rechenstand Rechne(std::span<const Eingaben> darlehen, const Zinsrisikoauftrag& zinsrisiko);
// The same with a Vorhaben: its costs, their cover by the loans and the
// Haushalt. `mitDarlehen` false: only the Vorhaben was given, and the loans
// are the start values, which size the maximal Darlehen and nothing else.
// With `zinsrisiko`, also the Zinsrisiko's tables.
void Rechne(std::span<const Eingaben> darlehen, const Vorhaben& vorhaben, Rechenstand& stand,
            bool mitDarlehen = true,
            const std::optional<Zinsrisikoauftrag>& zinsrisiko = std::nullopt);

}  // namespace vantor
