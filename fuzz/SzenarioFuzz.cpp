// The scenario reader on any text of up to the largest file (scripts/fuzz
// passes -max_len and a -timeout that a slow text runs into): a refusal with
// a message, or inputs the window could hold that the writer writes and the
// reader reads back equal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Pruefung.h"
#include "rechnung/Szenario.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // Larger files are refused before they reach the reader.
    if (groesse > kGroessteSzenariodatei) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const Eingaben basis;
    const Szenarioergebnis ergebnis = LeseSzenario(text, basis);
    if (!ergebnis.eingaben) {
        fuzz::PruefeMeldung(ergebnis.meldung);
        return 0;
    }
    fuzz::PruefeEingaben(*ergebnis.eingaben);
    const std::string geschrieben = SchreibeSzenario(*ergebnis.eingaben);
    const Szenarioergebnis zurueck = LeseSzenario(geschrieben, Eingaben{});
    fuzz::Verlange(zurueck.eingaben.has_value(), "das Geschriebene wird gelesen", zurueck.meldung);
    fuzz::Verlange(*zurueck.eingaben == *ergebnis.eingaben,
                   "das Gelesene gleicht dem Geschriebenen", geschrieben);
    return 0;
}
