#include "rechnung/HoechsteBelastung.h"

#include "rechnung/Bauphase.h"
#include "rechnung/Kosten.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

HoechsteBelastung HoechsteBelastungDesPlans(const Tilgungsplan& plan, Betrag kontofuehrung) {
    HoechsteBelastung hoechste{0, 0};
    if (plan.abgelehnt()) {
        return hoechste;
    }
    bool erste = true;
    for (const TZeile& zeile : plan.zeilen) {
        const Betrag betrag =
            static_cast<Betrag>(zeile.Belastung - zeile.Sondertilgung) + kontofuehrung;
        if (erste || betrag > hoechste.betrag) {
            hoechste = {betrag, Monatsnummer(zeile.Kalenderjahr, zeile.Kalendermonat)};
            erste = false;
        }
    }
    return hoechste;
}

HoechsteBelastung ErmittleHoechsteBelastung(const Rechenstand& stand) {
    if (stand.Abgelehnt() || stand.darlehen.empty()) {
        return {0, 0};
    }
    // The whole's rows of several loans carry their Belastung; a single
    // loan's rows are counted the way the whole counts each loan's month.
    const Betrag kontofuehrung =
        stand.Mehrere() ? Betrag{0} : KontofuehrungMonatlich(stand.darlehen.front());
    HoechsteBelastung hoechste = HoechsteBelastungDesPlans(stand.plaene.gesamt, kontofuehrung);
    // A single loan's Bauphase comes before its rows and so wins a tie;
    // several loans' whole carries theirs in its own rows.
    if (!stand.Mehrere() && stand.bauphasen.size() == 1) {
        for (const Bauphasenmonat& monat : stand.bauphasen.front().monate) {
            const Betrag betrag = monat.bauzeitzinsen + monat.bereitstellungszinsen;
            if (betrag >= hoechste.betrag &&
                (betrag > hoechste.betrag || monat.monat < hoechste.monat)) {
                hoechste = {betrag, monat.monat};
            }
        }
    }
    return hoechste;
}

}  // namespace vantor
