#include "rechnung/Gesamtergebnisse.h"

#include "rechnung/Monatsangabe.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

std::string Darlehensnamen(const std::vector<Eingaben>& darlehen, const Zinsbindungsschuld& ende) {
    std::string namen;
    for (const std::size_t i : ende.darlehen) {
        namen += (namen.empty() ? "" : ", ") + Bezeichnung(darlehen[i], i);
    }
    return namen;
}

Ergebniszeilen GesamtErgebnisse(const Gesamtplan& g, const std::vector<Eingaben>& darlehen,
                                const PAngVErgebnis& pangv, const Regionaleinstellungen& region) {
    Ergebniszeilen zeilen{
        {"Rückzahlungsdauer", Dauer(g.gesamt)},
        {"Rückzahlungssumme [€]", BetragAlsText(g.gesamt.rueckzahlungssumme, region)},
        {"Zinssumme [€]", BetragAlsText(g.gesamt.zinssumme, region)},
        {"Schuldenfrei im",
         g.gesamt.Getilgt() ? Schuldenfrei(g.gesamt) : std::string("> 100 Jahre")},
        {"Effektivzins (PAngV) [%]",
         pangv.effektivzins ? DezimalAlsText(*pangv.effektivzins, 2, region) : std::string()},
        {"Gesamtbetrag (PAngV) [€]",
         pangv.gesamtbetrag ? BetragAlsText(*pangv.gesamtbetrag, region) : std::string()},
    };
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
