// The scenario reader on any text of up to the largest file (scripts/fuzz
// passes -max_len and a -timeout that a slow text runs into): a refusal with
// a message, or inputs the window could hold that the writer writes and the
// reader reads back equal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Pruefung.h"
#include "rechnung/Szenario.h"
#include "rechnung/Vorhabensrechnung.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // Larger files are refused before they reach the reader.
    if (groesse > kGroessteSzenariodatei) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const Eingaben basis;
    const Szenarioergebnis ergebnis = LeseSzenario(text, basis);
    const Finanzierungsergebnis finanzierung = LeseFinanzierung(text, basis);
    fuzz::Verlange(!ergebnis || static_cast<bool>(finanzierung),
                   "was ein Darlehen liest, liest auch die Finanzierung");
    if (ergebnis) {
        fuzz::PruefeEingaben(*ergebnis);
        const std::string geschrieben = SchreibeSzenario(*ergebnis);
        const Szenarioergebnis zurueck = LeseSzenario(geschrieben, Eingaben{});
        fuzz::Verlange(static_cast<bool>(zurueck), "das Geschriebene wird gelesen",
                       zurueck.Grund());
        fuzz::Verlange(*zurueck == *ergebnis, "das Gelesene gleicht dem Geschriebenen",
                       geschrieben);
    } else {
        fuzz::PruefeMeldung(ergebnis.Grund());
    }
    if (!finanzierung) {
        fuzz::PruefeMeldung(finanzierung.Grund());
        return 0;
    }
    fuzz::PruefeDarlehensliste(*finanzierung);
    const std::string geschrieben = SchreibeFinanzierung(*finanzierung);
    const Finanzierungsergebnis zurueck = LeseFinanzierung(geschrieben, Eingaben{});
    fuzz::Verlange(static_cast<bool>(zurueck), "die geschriebene Finanzierung wird gelesen",
                   zurueck.Grund());
    fuzz::Verlange(*zurueck == *finanzierung, "die gelesene Finanzierung gleicht der geschriebenen",
                   geschrieben);

    // The Vorhaben beside the loans: read with them, written and read back.
    const Szenarioergebnisse inhalt = LeseSzenarioinhalt(text, basis);
    fuzz::Verlange(static_cast<bool>(inhalt), "was die Finanzierung liest, liest auch das Vorhaben",
                   inhalt.Grund());
    fuzz::Verlange(inhalt->darlehen == *finanzierung, "dieselben Darlehen mit dem Vorhaben");
    fuzz::Verlange(!PruefeVorhaben(inhalt->vorhaben, inhalt->darlehen.front()),
                   "ein gelesenes Vorhaben ist stimmig");
    const std::string mitVorhaben = SchreibeFinanzierung(inhalt->darlehen, inhalt->vorhaben);
    const Szenarioergebnisse wieder = LeseSzenarioinhalt(mitVorhaben, Eingaben{});
    fuzz::Verlange(static_cast<bool>(wieder), "das geschriebene Vorhaben wird gelesen",
                   wieder.Grund());
    fuzz::Verlange(wieder->vorhaben == inhalt->vorhaben && wieder->darlehen == inhalt->darlehen,
                   "das gelesene Vorhaben gleicht dem geschriebenen", mitVorhaben);
    return 0;
}
