#include "rechnung/HoechsteBelastung.h"

#include "rechnung/Bauphase.h"
#include "rechnung/Kosten.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Rechnung.h"

namespace vantor {

HoechsteBelastung ErmittleHoechsteBelastung(const Rechenstand& stand) {
    HoechsteBelastung hoechste{0, 0};
    if (stand.Abgelehnt() || stand.darlehen.empty()) {
        return hoechste;
    }
    // The whole's rows of several loans carry their Belastung; a single
    // loan's rows are counted the way the whole counts each loan's month.
    const Betrag kontofuehrung =
        stand.Mehrere() ? Betrag{0} : KontofuehrungMonatlich(stand.darlehen.front());
    bool erste = true;
    // A single loan's Bauphase comes before its rows; several loans' whole
    // carries theirs in its own.
    if (!stand.Mehrere() && stand.bauphasen.size() == 1) {
        for (const Bauphasenmonat& monat : stand.bauphasen.front().monate) {
            const Betrag betrag = monat.bauzeitzinsen + monat.bereitstellungszinsen;
            if (erste || betrag > hoechste.betrag) {
                hoechste = {betrag, monat.monat};
                erste = false;
            }
        }
    }
    for (const TZeile& zeile : stand.plaene.gesamt.zeilen) {
        const Betrag betrag =
            static_cast<Betrag>(zeile.Belastung - zeile.Sondertilgung) + kontofuehrung;
        if (erste || betrag > hoechste.betrag) {
            hoechste = {betrag, Monatsnummer(zeile.Kalenderjahr, zeile.Kalendermonat)};
            erste = false;
        }
    }
    return hoechste;
}

}  // namespace vantor
