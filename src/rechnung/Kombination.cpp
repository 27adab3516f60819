#include "rechnung/Kombination.h"

namespace vantor {

std::optional<Unvereinbar> PruefeKombination(const Eingaben& e) {
    if (e.tilgungssatz && e.laufzeitJahre) {
        return Unvereinbar{Feld::Tilgungssatz, Feld::Laufzeit, false};
    }
    if (!e.zinsbindungJahre) {
        if (e.anschlusszins) {
            return Unvereinbar{Feld::Anschlusszins, Feld::Zinsbindung, true};
        }
        if (e.anschlussrate) {
            return Unvereinbar{Feld::Anschlussrate, Feld::Zinsbindung, true};
        }
        if (e.anschlusstilgung) {
            return Unvereinbar{Feld::Anschlusstilgung, Feld::Zinsbindung, true};
        }
    }
    if (e.anschlussrate && e.anschlusstilgung) {
        return Unvereinbar{Feld::Anschlussrate, Feld::Anschlusstilgung, false};
    }
    // A follow-up repayment that depends on the debt left would let a higher
    // repayment need more months, and the search for the Laufzeit's repayment
    // relies on the opposite.
    if (e.laufzeitJahre && e.anschlussrate) {
        return Unvereinbar{Feld::Laufzeit, Feld::Anschlussrate, false};
    }
    if (e.laufzeitJahre && e.anschlusstilgung) {
        return Unvereinbar{Feld::Laufzeit, Feld::Anschlusstilgung, false};
    }
    return std::nullopt;
}

}  // namespace vantor
