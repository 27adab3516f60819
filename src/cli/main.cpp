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

    const Tilgungsplan plan = BerechneTilgungsplan(auftrag.eingaben);
    const double effektivzins =
        Effektivzins(auftrag.eingaben.nominalzins, auftrag.eingaben.wertstellung);
    // A refused plan has no effective rate by PAngV either.
    const PAngVErgebnis pangv =
        plan.abgelehnt() ? PAngVErgebnis{} : BerechnePAngV(auftrag.eingaben);
    const Ansicht ansicht = auftrag.jahresuebersicht ? Ansicht::Jahre : Ansicht::Monate;

    // Text and CSV show nothing of a refused plan; its reason goes to stderr.
    bool geschrieben = true;
    if (auftrag.format == cli::Format::Json) {
        geschrieben = cli::SchreibeJson(plan, effektivzins, pangv, cli::SchreibeAusgabe);
    } else if (plan.abgelehnt()) {
        // nothing on stdout
    } else if (auftrag.format == cli::Format::Text) {
        geschrieben = cli::SchreibeText(plan, auftrag.eingaben, effektivzins, pangv, ansicht,
                                        cli::SchreibeAusgabe);
    } else {
        geschrieben = SchreibeCsv(Tabellenansicht(plan, ansicht), cli::SchreibeAusgabe);
    }
    if (!geschrieben) {
        return kNichtGeschrieben;
    }
    if (plan.abgelehnt()) {
        cli::SchreibeMeldung(Meldung(plan));
        return 1;
    }
    return 0;
}
