/*
 * Finds the first pair of inputs that contradict each other and words the refusal for the place
 * they were typed in. The check returns only the two fields and the kind of conflict, so the same
 * result serves the command line, a scenario and the window. Its order matters, because it decides
 * which conflict is reported when there are several.
 */
#include "rechnung/Kombination.h"

namespace vantor {

namespace {

std::string Name(Feld feld, Benennung benennung) {
    const Feldangaben& angaben = Angaben(feld);
    switch (benennung) {
        case Benennung::Option:
            break;
        case Benennung::Schluessel:
            // A field without a key leaves the switch and is named by its option.
            if (!angaben.schluessel.empty()) {
                return "„" + std::string(angaben.schluessel) + "“";
            }
            break;
        case Benennung::Bezeichnung:
            return "„" + std::string(angaben.bezeichnung) + "“";
    }
    return std::string(angaben.option);
}

}  // namespace

std::optional<Unvereinbar> PruefeKombination(const Eingaben& e) {
    if (e.tilgungssatz && e.laufzeitJahre) {
        return Unvereinbar{Feld::Tilgungssatz, Feld::Laufzeit, false};
    }
    // Comes before the exclusions below: with Anschlussrate and Anschlusstilgung both given but no
    // Zinsbindung, the missing Zinsbindung is reported. From here on, either of the two implies a
    // Zinsbindung.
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

std::string Kombinationsmeldung(const Unvereinbar& unvereinbar, Benennung benennung) {
    const std::string feld = Name(unvereinbar.feld, benennung);
    const std::string anderes = Name(unvereinbar.anderes, benennung);
    // The window gets a full sentence with its full stop; the other two forms stay fragments
    // without one.
    if (benennung == Benennung::Bezeichnung) {
        return unvereinbar.braucht ? feld + " gilt nur zusammen mit " + anderes + "."
                                   : feld + " und " + anderes +
                                         " schließen einander aus; bitte nur eines ausfüllen.";
    }
    return unvereinbar.braucht ? feld + " braucht " + anderes
                               : feld + " und " + anderes + " schließen einander aus";
}

}  // namespace vantor
