/*
 * Turns a finished plan of the whole into pairs of label and text, in a fixed order: the results
 * listed in kGesamtergebnisse, a debt left over, the ends of the Zinsbindungen, the phases of the
 * burden. The amounts come ready from the plan and are only formatted here, for the region given.
 */
#include "rechnung/Gesamtergebnisse.h"

#include "rechnung/Ergebnisse.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

std::string Darlehensnamen(const std::vector<Eingaben>& darlehen, const Zinsbindungsschuld& ende) {
    std::string namen;
    for (const std::size_t i : ende.darlehen) {
        // The places in `ende.darlehen` index this list, so it must be the one the plan was worked
        // out from, in the same order.
        namen += (namen.empty() ? "" : ", ") + Bezeichnung(darlehen[i], i);
    }
    return namen;
}

Ergebniszeilen GesamtErgebnisse(const Gesamtplan& g, const std::vector<Eingaben>& darlehen,
                                const PAngVErgebnis& pangv, const Regionaleinstellungen& region) {
    const Planwerte werte{g.gesamt, 0.0, &pangv};
    Ergebniszeilen zeilen;
    for (const Ergebnis ergebnis : kGesamtergebnisse) {
        zeilen.push_back({std::string(Angaben(ergebnis).bezeichnung),
                          Ergebnistext(ergebnis, werte, region)});
    }
    // A financing repaid in full gets no such line.
    if (g.gesamt.restschuld > 0) {
        zeilen.push_back({"Restschuld [€]", BetragAlsText(g.gesamt.restschuld, region)});
    }
    for (const Zinsbindungsschuld& ende : g.zinsbindungen) {
        zeilen.push_back({"Restschuld " + MonatsangabeAlsText(ende.monat, ende.jahr) + " [€]",
                          BetragAlsText(ende.restschuld, region) + " (Zinsbindung " +
                              Darlehensnamen(darlehen, ende) + ")"});
    }
    for (const Belastungsphase& phase : g.belastung) {
        zeilen.push_back(
            {"Belastung " + AbText(phase) + " [€]", BetragAlsText(phase.betrag, region)});
    }
    return zeilen;
}

}  // namespace vantor
