#include "rechnung/HoechsteBelastung.h"

#include "rechnung/Monatsnummer.h"
#include "rechnung/Rechnung.h"

namespace vantor {

HoechsteBelastung ErmittleHoechsteBelastung(const Rechenstand& stand) {
    HoechsteBelastung hoechste{0, 0};
    const Tilgungsplan& plan = stand.plaene.gesamt;
    if (plan.abgelehnt()) {
        return hoechste;
    }
    bool erste = true;
    for (const TZeile& zeile : plan.zeilen) {
        const auto betrag = static_cast<Betrag>(zeile.Belastung - zeile.Sondertilgung);
        if (erste || betrag > hoechste.betrag) {
            hoechste = {betrag, Monatsnummer(zeile.Kalenderjahr, zeile.Kalendermonat)};
            erste = false;
        }
    }
    return hoechste;
}

}  // namespace vantor
