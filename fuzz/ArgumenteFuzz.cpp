// The command line's readers on any words: never a crash, and either inputs
// the window could hold or a German message that names what was wrong. Words
// that start with "vergleich" go to the comparison's reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Pruefung.h"
#include "cli/Abbruch.h"
#include "cli/Argumente.h"
#include "cli/Vergleich.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // One word per line; argv words cannot hold a NUL, so it separates too.
    std::vector<std::string> woerter;
    std::string wort;
    for (std::size_t i = 0; i < groesse; ++i) {
        const char c = static_cast<char>(daten[i]);
        if (c == '\n' || c == '\0') {
            woerter.push_back(wort);
            wort.clear();
        } else {
            wort.push_back(c);
        }
    }
    if (groesse > 0) {
        woerter.push_back(wort);
    }

    cli::Umgebung umgebung;
    umgebung.heuteMonat = 3;
    umgebung.heuteJahr = 2026;
    umgebung.version = "0.0";
    // A path that starts with '{' is its own content, so the fuzzer can write
    // scenarios inline; every other file is missing.
    umgebung.leseDatei = [](const std::string& pfad) {
        return pfad.starts_with("{") ? cli::Dateiinhalt(pfad)
                                     : cli::Dateiinhalt::Abgelehnt("die Datei gibt es nicht");
    };

    if (!woerter.empty() && woerter.front() == "vergleich") {
        try {
            const auto auftrag = cli::LeseVergleich(
                std::vector<std::string>(woerter.begin() + 1, woerter.end()), umgebung);
            if (auftrag) {
                fuzz::Verlange(auftrag->angebote.size() >= kWenigstensAngebote &&
                                   auftrag->angebote.size() <= kHoechstensAngebote,
                               "2 bis 6 Angebote");
                for (const Angebot& angebot : auftrag->angebote) {
                    fuzz::PruefeDarlehensliste(angebot.darlehen);
                }
                fuzz::Verlange(!PruefeHorizont(auftrag->angebote, auftrag->vorgaben),
                               "der Horizont lässt sich vergleichen");
            }
        } catch (const Abbruch& abbruch) {
            fuzz::PruefeMeldung(abbruch.meldung);
            fuzz::Verlange(abbruch.meldung.starts_with("vantor-cli: "),
                           "die Meldung nennt das Programm", abbruch.meldung);
            fuzz::Verlange(!abbruch.meldung.starts_with("vantor-cli: Die Argumente lassen sich"),
                           "jeder Fehler hat eine genaue Meldung", abbruch.meldung);
        }
        return 0;
    }

    const cli::Argumentergebnis ergebnis = cli::LeseArgumente(woerter, umgebung);
    if (ergebnis.auftrag) {
        fuzz::Verlange(ergebnis.exitcode == 0, "ein Auftrag hat Exitstatus 0");
        fuzz::PruefeDarlehensliste(ergebnis.auftrag->darlehen);
    } else if (ergebnis.exitcode == 0) {
        fuzz::Verlange(!ergebnis.ausgabe.empty(), "Hilfe und Version sind nicht leer");
    } else {
        fuzz::Verlange(ergebnis.exitcode == 2, "falsche Argumente haben Exitstatus 2");
        fuzz::PruefeMeldung(ergebnis.ausgabe);
        fuzz::Verlange(ergebnis.ausgabe.starts_with("vantor-cli: "),
                       "die Meldung nennt das Programm", ergebnis.ausgabe);
        // The parser's own error, which the reader only passes on, never comes.
        fuzz::Verlange(!ergebnis.ausgabe.starts_with("vantor-cli: Die Argumente lassen sich"),
                       "jeder Fehler hat eine genaue Meldung", ergebnis.ausgabe);
    }
    return 0;
}
