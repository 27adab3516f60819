#include "rechnung/HoechsteBelastung.h"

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
    return HoechsteBelastungDesPlans(stand.plaene.gesamt, kontofuehrung);
}

}  // namespace vantor
