// vantor-cli: the repayment plan on the command line, with the same figures
// as the window.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <VantorVersion.h>

#include "cli/Argumente.h"
#include "cli/Ausgabe.h"
#include "cli/Standardkanaele.h"
#include "cli/Vergleich.h"
#include "rechnung/CsvExport.h"
#include "rechnung/Effektivzins.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"

namespace {

// Exit status when the output could not be written.
constexpr int kNichtGeschrieben = 3;

}  // namespace

int main(int argc, char** argv) {
    using namespace vantor;
    cli::SichereStandardkanaele();

    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    localtime_r(&jetzt, &heute);
    cli::Umgebung umgebung;
    umgebung.heuteMonat = heute.tm_mon + 1;
    umgebung.heuteJahr = heute.tm_year + 1900;
    umgebung.version = VANTOR_VERSION;

    if (argc > 1 && std::string_view(argv[1]) == "vergleich") {
        return cli::Vergleiche(std::vector<std::string>(argv + 2, argv + argc), umgebung);
    }

    const cli::Argumentergebnis argumente = cli::LeseArgumente(argc, argv, umgebung);
    if (!argumente.auftrag) {
        if (argumente.exitcode != 0) {
            cli::SchreibeMeldung(argumente.ausgabe);
            return argumente.exitcode;
        }
        return cli::SchreibeAusgabe(argumente.ausgabe + '\n') ? 0 : kNichtGeschrieben;
    }
    const cli::Auftrag& auftrag = *argumente.auftrag;
    const Ansicht ansicht = auftrag.jahresuebersicht ? Ansicht::Jahre : Ansicht::Monate;
    const bool mehrere = auftrag.darlehen.size() > 1;

    // One loan is exactly the single plan of old; several add the whole.
    bool geschrieben = true;
    bool abgelehnt = false;
    std::string meldung;
    if (!mehrere) {
        const Eingaben& eingaben = auftrag.darlehen.front();
        const Tilgungsplan plan = BerechneTilgungsplan(eingaben);
        const double effektivzins = Effektivzins(eingaben.nominalzins, eingaben.wertstellung);
        // A refused plan has no effective rate by PAngV either.
        const PAngVErgebnis pangv = plan.abgelehnt() ? PAngVErgebnis{} : BerechnePAngV(eingaben);
        abgelehnt = plan.abgelehnt();
        meldung = Meldung(plan);
        // Text and CSV show nothing of a refused plan; its reason goes to stderr.
        if (auftrag.format == cli::Format::Json) {
            geschrieben = cli::SchreibeJson(plan, effektivzins, pangv, cli::SchreibeAusgabe);
        } else if (abgelehnt) {
            // nothing on stdout
        } else if (auftrag.format == cli::Format::Text) {
            geschrieben = cli::SchreibeText(plan, eingaben, effektivzins, pangv, ansicht,
                                            cli::SchreibeAusgabe);
        } else {
            geschrieben = SchreibeCsv(Tabellenansicht(plan, ansicht), cli::SchreibeAusgabe);
        }
    } else {
        const Gesamtplan gesamtplan = BerechneGesamtplan(auftrag.darlehen);
        cli::Einzelzahlen einzeln;
        for (std::size_t i = 0; i < auftrag.darlehen.size(); ++i) {
            const Eingaben& e = auftrag.darlehen[i];
            einzeln.effektivzinsen.push_back(Effektivzins(e.nominalzins, e.wertstellung));
            einzeln.pangv.push_back(gesamtplan.darlehen[i].abgelehnt() ? PAngVErgebnis{}
                                                                       : BerechnePAngV(e));
        }
        abgelehnt = gesamtplan.gesamt.abgelehnt();
        // The rate of all flows together; none where a loan is refused.
        const PAngVErgebnis pangvGesamt =
            abgelehnt ? PAngVErgebnis{}
                      : BerechnePAngV(std::span<const Eingaben>(auftrag.darlehen));
        if (abgelehnt) {
            meldung = cli::GesamtMeldung(gesamtplan, auftrag.darlehen);
        }
        if (auftrag.format == cli::Format::Json) {
            geschrieben = cli::SchreibeGesamtJson(gesamtplan, auftrag.darlehen, einzeln,
                                                  pangvGesamt, cli::SchreibeAusgabe);
        } else if (abgelehnt) {
            // nothing on stdout
        } else if (auftrag.format == cli::Format::Text) {
            geschrieben = cli::SchreibeGesamtText(gesamtplan, auftrag.darlehen, einzeln,
                                                  pangvGesamt, ansicht, cli::SchreibeAusgabe);
        } else {
            geschrieben =
                SchreibeCsv(Tabellenansicht(gesamtplan.gesamt, ansicht), cli::SchreibeAusgabe);
        }
    }
    if (!geschrieben) {
        return kNichtGeschrieben;
    }
    if (abgelehnt) {
        cli::SchreibeMeldung(meldung);
        return 1;
    }
    return 0;
}
